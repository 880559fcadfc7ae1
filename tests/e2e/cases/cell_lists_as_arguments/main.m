% Arguments collected in cells and passed on as lists, c{:}, to functions
% that take a fixed number of inputs: the call takes as many as the cell has.
function main()
  sizes = {[2 3], [2 3], [2 3]};
  printf('same sizes: %d\n', isequal(sizes{:}));
  sizes{end + 1} = [3 2];
  printf('same sizes: %d\n', isequal(sizes{:}));
  pair = {[4 1 7], [3 5 2]};
  disp(max(pair{:}))
  single_arg = {[4 1 7]};
  [top, where] = max(single_arg{:});
  printf('%d at %d\n', top, where);
  columns = {{1, 2}, {3, 4}};
  disp(cellfun(@(a, b) a + b, columns{:}))
  disp(difference(pair{:}))
  dims = {2, 3};
  disp(size(zeros(dims{:})))
  disp(union(pair{:}))
  disp(sub2ind([3 4], dims{:}))
  opts = {[1 2 3], 2};
  disp(circshift(opts{:}))
end

function d = difference(a, b)
  d = a - b;
end
