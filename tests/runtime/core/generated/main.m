x = [3 1 4 1 5];
y = zeros(1,3)
y(5) = 2
m = stats(x)
z = x(2:4)'
x(x>2) = []
c = {1, 'two'};
for v = [10 20]
  v
end
switch 'two'
  case {'one', 'two'}
    disp('matched')
  otherwise
    disp('no')
end
s = 'ab';
s(5) = 'x';
double(s)
for k=3:-1:1
  w(k) = k*k;
end
w
a = [1 2; 3 4];
b = a * a'
a(:,1) = []
q = sqrt(-4)
