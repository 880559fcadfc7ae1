function x = newton_sqrt(a, tol)
x = a;
while abs(x * x - a) > tol
  x = (x + a / x) / 2;
end
