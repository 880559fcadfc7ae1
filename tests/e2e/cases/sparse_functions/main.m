% Library functions handed sparse matrices: the ones that keep them sparse
% (powers, scaling, transposes, concatenation, mean, sort, diff, kron,
% triu) and the ones that work on the full matrix (median, std, cummax,
% sizes), in the long display format too.
S = sparse([1 2 3], [1 3 2], [0.5 -2 4]);
a = S .^ 2
b = S * 0
c = S / 0.5
d = sum(S(:))
e = full(sparse([]))
f = isequal(S, S')
g = find(S, 2)'
k = [S, speye(3)]
format long
S
format short
m = mean(S)
n = -S(3, 2)
p = S(2, :) * S(:, 3)
z = speye(3) - speye(3)
x = sparse(3, 3); x(2, 2) = 5
y = sparse([1 1 1], [1 1 1], [1 2 3])
md = median(S)
sd = sort(S(:))'
st = std(full(S(:)))
dd = diff(S)
cm = cummax(S)
ze = zeros(S(3, 2), 1)'
K = kron(speye(2), sparse([2 -1; -1 2]));
full(K)
U = triu(K, 1)
