function main
a = helper1(3);
b = helper2(a, 4);
disp([a b])

function r = helper1(x)
r = x ^ 2;

function r = helper2(x, y)
r = helper1(x) + y;
