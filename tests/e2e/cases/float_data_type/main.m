% Built with single precision elements (zorvex -dt:float): values whose
% short display is the same in single and double precision.
x = [1 2 3] / 3
s = 0;
for k = 1:10
  s = s + k / 7;
end
s
A = [2 1; 1 3];
b = A \ [3; 5]
p = A * A'
fprintf('%.3f\n', sqrt(2));
disp(sum(x) * 2)
c = {'text', 42}
n = numel(x) + 1
