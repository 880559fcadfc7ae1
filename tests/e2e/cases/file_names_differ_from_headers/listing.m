function main
% A price listing: the header says main, the file is listing.m.
prices = [12.5 3 7.25];
fprintf('%d items\n', numel(prices));
fprintf('doubled: %s\n', mat2str(Twice(prices)));
total = foo(prices);
fprintf('with tax: %.2f\n', total);
fprintf('with tax, doubled: %.2f\n', foo(Twice(prices)));
