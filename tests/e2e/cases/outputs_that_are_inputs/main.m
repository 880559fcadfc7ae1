function main
[x, n] = halve(40);
fprintf('%d %d\n', x, n);
[a, b] = scale_both(3, 4);
fprintf('%d %d\n', a, b);
v = bump(1);
disp(v)
[p, q] = swap_order(3, 4);
fprintf('%d %d\n', p, q);

function [x, n] = halve(x)
n = 0;
while x > 5
  x = x / 2;
  n = n + 1;
end

function [a, b] = scale_both(a, b)
a = a * 10;
b = b * 100;

function v = bump(v)
v = v + 1;

function [a, y] = swap_order(y, a)
t = y;
y = a * 10;
a = t;
