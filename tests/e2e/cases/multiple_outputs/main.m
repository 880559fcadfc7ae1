function main
[s, p] = sumprod([1 2 3 4]);
disp(s)
disp(p)
s2 = sumprod([5 6]);
disp(s2)
[q, r] = divmod(17, 5)

function [s, p] = sumprod(v)
s = sum(v);
p = prod(v);

function [q, r] = divmod(a, b)
q = floor(a / b);
r = a - q * b;
