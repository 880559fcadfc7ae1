% Growth one element at a time, 10^5 times each: a column extended by
% concatenation, y = [y; v], and a row by assignment past its end.
n = 1e5;
t = tic;
y = [];
for k = 1:n
  y = [y; k];
end
a = [];
for k = 1:n
  a(end+1) = 2*k;
end
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', sum(y) + sum(a) + numel(y) * numel(a));
