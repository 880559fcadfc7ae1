function [r, c, p] = margins(x)
% Row and column totals of a table of counts, and each cell's share of the whole.
r = sum(x, 2);
c = sum(x, 1);
p = x / sum(x(:));
