% 1-D Poisson problem -u'' = f on (0,1), u(0) = u(1) = 0, by finite
% differences: a tridiagonal sparse system built with spdiags and solved
% with backslash; the exact solution is u = sin(pi x).
function main
  for n = [9 99 999]
    [x, u] = poisson(n);
    err = norm(u - sin(pi * x), Inf);
    fprintf('n = %4d: u(mid) = %.6f, max error = %.3e\n', n, u((n + 1) / 2), err);
  end
  % The negated matrix is symmetric positive definite: the Cholesky path.
  n = 5;
  e = ones(n, 1);
  K = spdiags([-e 2*e -e], -1:1, n, n);
  y = K \ (1:n)';
  fprintf('%.6f ', y); fprintf('\n');
  fprintf('residual below 1e-12: %d\n', norm(K * y - (1:n)') < 1e-12);
  % A nonsymmetric system (convection-diffusion): the LU path.
  C = spdiags([-1.5*e 2*e -0.5*e], -1:1, n, n);
  z = C \ e;
  fprintf('%.6f ', z); fprintf('\n');
  disp(nnz(K)); disp(issparse(K \ e)); disp(size(z));
end

function [x, u] = poisson(n)
  h = 1 / (n + 1);
  x = (1:n)' * h;
  e = ones(n, 1);
  A = spdiags([e -2*e e], -1:1, n, n) / h^2;
  f = pi^2 * sin(pi * x);
  u = -A \ f;
end
