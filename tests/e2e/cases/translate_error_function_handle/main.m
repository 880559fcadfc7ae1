x = 3;
f = @sin;
disp(f(x))
