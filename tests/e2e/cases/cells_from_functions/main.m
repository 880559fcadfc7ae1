% Cells that arrive from functions into variables used as plain values.
u = unique({'pear', 'apple', 'pear', 'fig'});
disp(class(u))
disp(size(u))
fprintf('%d %d %d %d\n', numel(u), length(u), iscell(u), isempty(u));
[r, c] = size(u);
fprintf('%d x %d, row %d, vector %d\n', r, c, isrow(u), isvector(u));
labels = make_labels(3);
fprintf('%s has %d labels, %d rows\n', class(labels), numel(labels), rows(labels));
nested = {1, {2, 3, 4}};
disp(numel(nested{2}))
disp(class(nested{2}))
disp(size(nested{2}, 2))
disp(iscolumn(nested{2}))
