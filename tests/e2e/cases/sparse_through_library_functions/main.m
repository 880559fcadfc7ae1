% A small finite-difference operator kept sparse, passed to library
% functions that have no sparse form of their own: each gives the result it
% gives for the full matrix (sparse again where Octave keeps it so).
function main()
  n = 4;
  e = ones(n, 1);
  A = spdiags([-e 2*e -e], -1:1, n, n);
  A(1, n) = 0.5;
  F = full(A);
  B = fliplr(A);
  printf('fliplr: sparse %d, equal %d\n', issparse(B), isequal(full(B), fliplr(F)));
  disp(full(flipud(A)))
  disp(full(rot90(A)))
  disp(full(circshift(A, 1)))
  disp(full(erf(A)))
  E = erfc(A);
  printf('erfc: sparse %d, sum %.6f\n', issparse(E), sum(full(E(:))));
  u = unique(A);
  disp(full(u)')
  disp(sortrows(full(A), -1) - full(sortrows(A, -1)))
  printf('cond %.6f\n', cond(A));
  disp(full(logical(A)))
  disp(abs(fft(A(:, 1)))')
  disp(full(trapz(A)))
  disp(roots(A(1, 1:3)))
  [X, Y] = meshgrid(A(1, 1:2), A(2, 1:2));
  disp(full(X)); disp(full(Y))
  K = blkdiag(A(1:2, 1:2), 3);
  printf('blkdiag: sparse %d\n', issparse(K));
  disp(full(K))
  G = gamma(A(1:2, 1:2));
  printf('gamma: sparse %d\n', issparse(G));
  disp(full(G))
  disp(gammaln(A(1:2, 1:2) + 3))
  disp(ismember(2, A))
  disp(ismember(A(1:2, 1:2), 2))
  disp(intersect(A, [2 7 -1]))
  printf('%.4f\n', interp2(A, 1.25, 1.25));
  disp(conv(A(1, :), [1 1]))
  disp(polyval([1 2], A(:, 1))')
  printf('%.4f\n', dot(A(:, 1), A(:, 2)));
  printf('%.4f\n', interp1(1:4, A(1, :), 2.5));
  disp(accumarray([1; 2; 2], A(1:3, 1))')
  disp(full(permute(A(1:2, 1:3), [2 1])))
  disp(num2cell(A(1, 1:2)))
  printf('%.4f\n', norm(expm(A(1:2, 1:2)), 1));
  disp(bitand(abs(A(1, 1:2)), 3))
  disp(gcd(abs(A(1, 1:2)), 4))
  disp(filter2([1 1], A(1:2, 1:2)))
  parts = mat2cell(A(1:2, 1:2), [1 1]);
  disp(parts{2})
  disp(full(ipermute(A(1:2, 1:3), [2 1])))
  % an element of a sparse matrix bounds ranges and loops as its number does
  steps = A(2, 2) * 2;
  disp(1:steps)
  for k = 1:A(1, 1)
    printf('step %d\n', k);
  end
  disp(linspace(0, A(2, 2), 3))
  try
    interp2([1 2], 1, 1);
  catch err
    disp(err.message)
  end
end
