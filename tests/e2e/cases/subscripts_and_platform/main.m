% Peaks of a grid found by linear index, then located by subscripts.
A = magic(5);
[~, k] = max(A(:));
[row, col] = ind2sub(size(A), k);
fprintf('largest %d at (%d, %d)\n', A(k), row, col);
mask = A > 20;
idx = find(mask);
[r, c] = ind2sub(size(A), idx);
disp([r c])
lin = sub2ind(size(A), r, c);
disp(isequal(lin, idx))
% A 3-D stack: subscripts and back, the last output folding what is left.
S = reshape(1:24, 2, 3, 4);
[i, j, p] = ind2sub(size(S), [5 17 24])
[i2, j2] = ind2sub(size(S), 24)
n = sub2ind(size(S), 2, 3, 4)
diagonal = sub2ind([4 4], 1:4, 1:4)
% Data file names built for whatever platform runs the program.
if ispc
  root = 'C:\data';
else
  root = '/tmp/data';
end
file = [root filesep 'run' num2str(3) '.csv'];
disp(file)
fprintf('%d %d %s\n', isunix, ismac, pathsep);
x = sinc([-1.5 -0.5 0 0.25 2])
try
  sub2ind(size(A), 6, 1);
catch err
  disp(err.message)
end
try
  [a, b] = ind2sub([3 4], 13);
catch err
  disp(err.message)
end
