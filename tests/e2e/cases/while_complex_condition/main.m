a = 0;
b = 10;
while a < 5 && b > 6
  a = a + 1;
  b = b - 1;
end
fprintf('%d %d\n', a, b);
v = [1 2 3];
while v
  v(end) = 0;
end
disp(v)
