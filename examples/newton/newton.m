function [x, steps] = newton(p, x, tol)
% Newton's method for the polynomial with coefficients p, starting at x.
dp = polyder_simple(p);
steps = 0;
while abs(polyval(p, x)) > tol && steps < 100
  x = x - polyval(p, x) / polyval(dp, x);
  steps = steps + 1;
end
