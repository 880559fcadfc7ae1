% Comma lists from cells inside brackets, cell literals and calls that take
% any number of arguments, with the cell held by a variable that also holds
% plain values in the same function.
function main()
  words = {'alpha', 'beta', 'gamma', 'delta'};
  joined = [words{:}];
  printf('%s (%d chars)\n', joined, numel(joined));
  picked = [words{[1 3]}];
  disp(picked)
  tail = {words{2:end}};
  printf('%d words after the first\n', numel(tail));
  k = [4 2];
  swapped = {words{k}};
  printf('%s ', swapped{:}); printf('\n');
  fprintf('%s-', words{k}); fprintf('\n');
  parts = {[1 2], 3, [4 5 6]};
  v = [0, parts{:}, 7];
  disp(v)
  col = [parts{[1 3]}]';
  disp(col')
  m = horzcat(parts{:});
  printf('%g ', m); printf('\n');
  printf('%d arguments\n', count_args(parts{:}));
  printf('%d arguments\n', count_args(1, parts{2:3}));
  data = load_rows();
  data = {data(1,:), data(2,:)};
  total = sum([data{:}]);
  printf('total %g\n', total);
  r = summarize('x', parts{:});
  disp(r)
end

function n = count_args(varargin)
  n = nargin;
end

function rows = load_rows()
  rows = [1 2 3; 4 5 6];
end

function s = summarize(name, varargin)
  vals = [varargin{:}];
  s = sprintf('%s: %d values, max %g', name, numel(vals), max(vals));
end
