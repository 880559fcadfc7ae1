x = [1 2 3];
disp(x(2))
y = x(5);
disp(y)
