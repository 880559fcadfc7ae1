% Linear solve with a well-conditioned deterministic 500x500 system.
n = 500;
[j, i] = meshgrid(1:n, 1:n);
G = sin(i + 2*j);
A = G'*G + n*eye(n);
b = cos((1:n)');
t = tic;
x = A\b;
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', sum(x));
