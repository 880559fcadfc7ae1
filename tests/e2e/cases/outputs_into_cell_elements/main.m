% Splits a table of words and numbers, putting the outputs of the calls
% straight into cell elements, and reports what it printed.
function main()
  stats = cell(1, 3);
  [stats{2}, ncols] = size(ones(4, 5));
  disp(stats); disp(ncols)
  [stats{1:3}] = deal(0);
  disp(stats)
  pair = cell(1, 2);
  [pair{1:2}] = minmax([4 9 1 7]);
  printf('min %d max %d\n', pair{:});
  parts = cell(1, 2);
  [parts{1}, parts{2}] = strtok('hello world');
  printf('[%s] [%s]\n', parts{:});
  [rc{1}, rc{2}] = ind2sub([3 4], 7);
  disp(rc)
  fields = {};
  [fields{1}, rest] = strtok('alpha,beta', ',');
  disp(fields); disp(rest)
  shown = disp(pi);
  printf('<%s>', shown);
  count = fprintf('%d,', [1 2 3]);
  printf('\n%d bytes\n', count);
  count = printf('%s\n', 'abc');
  disp(count)
  % as many outputs as the index names when it runs
  n = 2;
  bounds = cell(1, n);
  [bounds{1:n}] = minmax([3 8 -2]);
  disp(bounds)
  [lo, hi] = forward(@minmax, [5 1 4]);
  printf('%d %d\n', lo, hi);
  first = forward(@minmax, [5 1 4]);
  disp(first)
  picks = {};
  [picks{1:3}] = deal('a', 'b', 'c');
  disp(picks)
  [picks{2:end}] = deal(0);
  disp(picks)
  [picks{:}] = deal(-1);
  disp(picks)
  which = [1 3];
  [picks{which}] = deal('x', 'z');
  disp(picks)
  range = @minmax;
  [grid{1:2}] = range([2 7]);
  disp(grid)
end

% Passes on whatever its caller asks of f, as wrappers do.
function varargout = forward(f, varargin)
  [varargout{1:nargout}] = f(varargin{:});
end

function [lo, hi] = minmax(v)
  lo = min(v);
  hi = max(v);
end
