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
