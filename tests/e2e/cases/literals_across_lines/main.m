m = [1 2 3
     4 5 6];
disp(m)
n = [1, 2, ... continuation
     3];
disp(n)
c = {'a', ...
     'b'; % comment inside
     'c', 'd'};
disp(size(c))
v = [1 -2 +3];
disp(v)
w = [1 - 2 + 3];
disp(w)
t = [m(1, :)' m(2, :)'];
disp(t)
