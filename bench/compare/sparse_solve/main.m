% Sparse tridiagonal solve with 10^5 unknowns: the 1-D Poisson matrix.
n = 1e5;
e = ones(n, 1);
h = 1 / (n + 1);
b = h^2 * sin(pi * h * (1:n)');
t = tic;
A = spdiags([e -2*e e], -1:1, n, n);
x = A \ b;
el = toc(t);
fprintf('time %.6f\n', el);
fprintf('checksum %.6g\n', sum(x));
