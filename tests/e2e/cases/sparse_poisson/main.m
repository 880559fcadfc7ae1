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
  % 2-D: the five-point Laplacian on an m x m grid (symmetric positive
  % definite, not banded narrowly) and the same with a convection term.
  m = 4;
  L = laplacian2d(m, 0);
  u = L \ ones(m^2, 1);
  fprintf('2-D: nnz %d, max u = %.6f, u(1) = %.6f\n', nnz(L), max(u), u(1));
  C = laplacian2d(m, 0.8);
  w = C \ ones(m^2, 1);
  fprintf('with convection: max w = %.6f, w(end) = %.6f, symmetric %d\n', max(w), w(end), isequal(C, C'));
end

function A = laplacian2d(m, c)
  % Triplets of the grid's couplings; c skews the east-west ones.
  n = m^2;
  I = []; J = []; V = [];
  for k = 1:n
    [r, q] = ind2sub([m m], k);
    I(end+1) = k; J(end+1) = k; V(end+1) = 4;
    if r > 1, I(end+1) = k; J(end+1) = k - 1; V(end+1) = -1; end
    if r < m, I(end+1) = k; J(end+1) = k + 1; V(end+1) = -1; end
    if q > 1, I(end+1) = k; J(end+1) = k - m; V(end+1) = -1 - c; end
    if q < m, I(end+1) = k; J(end+1) = k + m; V(end+1) = -1 + c; end
  end
  A = sparse(I, J, V, n, n);
end

function [x, u] = poisson(n)
  h = 1 / (n + 1);
  x = (1:n)' * h;
  e = ones(n, 1);
  A = spdiags([e -2*e e], -1:1, n, n) / h^2;
  f = pi^2 * sin(pi * x);
  u = -A \ f;
end
