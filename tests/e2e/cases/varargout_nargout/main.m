function main
[a, b, c] = spread(7);
disp([a b c])
[x, y] = spread(1);
disp([x y])
n = count_out();
disp(n)
[n1, n2] = count_out();
disp([n1 n2])

function varargout = spread(v)
for k = 1:nargout
  varargout{k} = v * k;
end

function [a, b] = count_out()
a = nargout;
b = -nargout;
