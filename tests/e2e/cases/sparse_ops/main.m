% Arithmetic on sparse matrices: which results stay sparse, and the values.
S = sparse([1 2 3 3], [1 2 1 3], [4 -1 2 5]);
T = sparse([1 3], [1 3], [1 1], 3, 3);
U = S + T
V = S - S
P = S .* T
Q = 2 * S
R = S / 4
St = S'
N = -S
M = S * T
f = S * [1; 2; 3]
g = [1 2 3] * S
h = S + 1
k = S + eye(3)
a = abs(N)
c = sum(S)
r = sum(S, 2)
m = max(S)
s = sqrt(abs(S))
issparse(S * 2), issparse(S + eye(3)), issparse(S .* [1 2 3; 4 5 6; 7 8 9])
% Element reads and writes.
S(2, 3) = 7;
S(1, 1) = 0;
S
S(4, 4) = 1;
size(S), nnz(S)
S(:, 2) = []
v = full(S(3, :))
if S(3, 3) > 4, disp('large corner'), end
isequal(S, full(S))
try
  S(5, 1)
catch err
  disp(err.message)
end
try
  sparse([1 5], [1 2], [1 2], 3, 3)
catch err
  disp(err.message)
end
try
  sparse([1 2], [1 2], [1 2 3])
catch err
  disp(err.message)
end
try
  speye(3) * ones(2, 1)
catch err
  disp(err.message)
end
speye(3) + speye(2)
