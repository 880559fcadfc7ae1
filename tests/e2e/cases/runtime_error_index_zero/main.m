x = [1 2 3];
k = 0;
disp(x(k))
