x = [];
for k = 1:5
  x(k) = k ^ 2;
end
x
y = 1;
y(3) = 7
m = zeros(2);
m(3, 4) = 1
x(2) = []
x([1 end]) = []
m(:, 2) = []
s = 'abc';
s(6) = 'z';
disp(['[' s ']'])
