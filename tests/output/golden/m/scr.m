x = 3
y = x + 1;
disp(y)
for k = 1:3
  y = y + k;
end
