% Recursive quicksort of 10^5 numbers: the pivot taken off the end with
% a(end) = [], the parts chosen by logical indexing, joined by [a p b].
n = 1e5;
a = mod((1:n) * 7919, 100003);
t = tic;
s = qsort(a);
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', sum(s .* mod(1:n, 7)) + all(diff(s) > 0));
