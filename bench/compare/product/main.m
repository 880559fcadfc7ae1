% Matrix product of two deterministic 500x500 matrices.
n = 500;
[j, i] = meshgrid(1:n, 1:n);
A = sin(i + 2*j);
B = cos(3*i - j);
t = tic;
C = A*B;
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', sum(C(:)));
