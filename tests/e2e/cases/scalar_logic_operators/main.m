% & and | on variables declared scalar and on numbers.
%#scalar a b
a = 1; b = 0;
c = a & b
d = a | b
e = (a > 0) & 1
if a & b
  disp(1)
else
  disp(0)
end
x = [1 0 2];
f = x & 1
% Arithmetic of scalars on both sides.
g = (a + b) & (a - b)
h = (a - 1) | (b * 2)
k = (a * 3 - 2) & -(b + 1) | 2 * a
