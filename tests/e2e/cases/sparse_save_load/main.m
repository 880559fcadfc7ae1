% A stiffness-like sparse matrix and its right-hand side saved to MAT-files
% and read back; files that Octave wrote (its text format and a MAT-file)
% load as sparse matrices too.
n = 6;
e = ones(n, 1);
A = spdiags([-e 2*e -e], -1:1, n, n);
A(1, n) = -1;
A(n, 1) = -1;
b = (1:n)';
E = sparse(3, 2);
save('-v6', 'system.mat', 'A', 'b', 'E');
save('-v7', 'system7.mat', 'A');
A0 = A;
clear A b E
load('system.mat');
issparse(A), issparse(b), isequal(A, A0), nnz(A)
E
A(1:2, :)
s = load('system7.mat');
isequal(s.A, A0)
delete('system.mat');
delete('system7.mat');
t = load('octave_text.txt')
u = load('octave_v6.mat');
u.K
full(u.K * [1; 1; 1; 1])'
