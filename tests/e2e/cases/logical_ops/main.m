a = [1 0 1 0];
b = [1 1 0 0];
disp(a & b)
disp(a | b)
disp(~a)
disp(xor(a, b))
disp(and(1, 0))
disp(or(1, 0))
disp(not(1))
x = 5;
if x > 0 && x < 10
  disp('in range')
end
if x < 0 || x > 3
  disp('outside or big')
end
t = true;
f = false;
disp(t ~= f)
disp(a == b)
