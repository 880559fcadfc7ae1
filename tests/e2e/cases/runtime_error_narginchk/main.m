disp(scaled(1, 2))
disp(scaled(1, 2, 3))
