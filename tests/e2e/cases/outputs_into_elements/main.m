function main
% Outputs into elements: columns of a table, entries of vectors.
ps = nan(3, 2); qs = zeros(3, 2);
for j = 1:2
  [ps(:, j), qs(:, j)] = pair(j);
end
disp(ps); disp(qs)
yy = []; xx = [];
for m = 1:3
  [yy(m), xx(m)] = max([m 3*m 2]);
end
disp(yy); disp(xx)
A = zeros(2, 2, 2);
[A(:, :, 2), r] = pair2();
disp(A(:, :, 2)); disp(r)
end
function [a, b] = pair(j)
a = (1:3)' * j;
b = -a;
end
function [M, s] = pair2()
M = [1 2; 3 4];
s = sum(M(:));
end
