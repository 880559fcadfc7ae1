function y = cube(x)
y = x * x * x;
