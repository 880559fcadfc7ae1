v = [3 -1 4 -1 5 -9 2 6];
pos = v(v > 0)
v(v < 0) = 0
mask = logical([1 0 1 0 1 0 1 0]);
disp(v(mask))
m = [1 2; 3 4];
m(m > 2) = -m(m > 2)
disp(any(v > 5))
disp(all(v >= 0))
