function d = polyder_simple(p)
% Coefficients of the derivative of the polynomial p.
n = length(p) - 1;
d = p(1:n) .* (n:-1:1);
