function c = make_labels(n)
% One label per item.
c = cell(1, n);
for k = 1:n
  c{k} = sprintf('item%d', k);
end
