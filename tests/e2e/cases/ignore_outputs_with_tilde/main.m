function main
[m, k] = max([4 8 2]);
fprintf('%d at %d\n', m, k);
[~, k2] = max([4 8 2]);
disp(k2)
