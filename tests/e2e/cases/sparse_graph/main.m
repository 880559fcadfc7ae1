% An undirected graph from a list of edges (some listed twice): its
% weighted adjacency matrix sums the repeats; degrees, edge counts and the
% neighbours of each vertex come from the sparse matrix.
edges = [1 2; 2 3; 3 1; 3 4; 4 5; 1 2; 5 6; 4 6];
w = [1 2 1 3 1 4 2 2];
n = max(edges(:));
A = sparse(edges(:,1), edges(:,2), w, n, n);
A = A + A';
A
deg = sum(A)
deg2 = full(sum(A, 2))'
fprintf('vertices %d, stored entries %d, edges %d\n', n, nnz(A), nnz(A) / 2);
[i, j, v] = find(A);
for k = 1:numel(i)
  if i(k) < j(k)
    fprintf('edge %d-%d weight %g\n', i(k), j(k), v(k));
  end
end
for vtx = 1:n
  nb = find(A(:, vtx))';
  fprintf('vertex %d: %s\n', vtx, mat2str(nb));
end
% Unweighted structure and the number of two-step walks.
B = spones(A);
W = B * B;
walks = full(diag(W))'
nonzeros(A(:, 3))'
heaviest = max(nonzeros(A))
