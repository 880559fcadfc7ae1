% Validates the inputs of a small statistics routine the way library code
% does, then checks its results with assert; the last check fails.
function main
  data = [4 8 15 16 23 42];
  [m, s] = summary(data, 'population');
  fprintf('mean %.4f, std %.4f\n', m, s);
  assert(abs(m - 18) < 1e-12);
  assert(m, 18);
  assert([m s], [18 12.3153], 1e-4);
  assert(iscolumn(data') && isrow(data), 'shape check failed for %s', 'data');
  cfg.kind = 'population';
  cfg.scale = [1 2];
  expected_cfg = struct('kind', 'population', 'scale', [1 2]);
  assert(cfg, expected_cfg);
  assert({data, 'x'}, {data, 'x'});
  kind = validatestring('SAMP', {'sample', 'population'});
  [m2, s2] = summary(data', kind);
  fprintf('%s: std %.4f\n', kind, s2);
  for name = {'x1', '2x', 'end', 'my_var'}
    fprintf('%-7s isvarname=%d\n', name{1}, isvarname(name{1}));
  end
  A = [2 0 0; 0 3 0; 0 0 4];
  fprintf('square %d diag %d triu %d tril %d float %d integer %d\n', issquare(A), ...
          isdiag(A), istriu(A + triu(ones(3), 1)), istril(A), isfloat(A), isinteger(A));
  fprintf('numeric %d, integer class %d, cast %s\n', isa(A, 'numeric'), isa(A, 'integer'), ...
          cast([72 105], 'char'));
  fprintf('%s\n', toupper('done'), tolower('CHECKS'));
  assert(s2 > 10, 'spread too small: %.2f', s2);
  assert(numel(data) == 5 && m2 > 0);
end

function [m, s] = summary(x, kind)
  validateattributes(x, {'numeric'}, {'vector', 'nonempty', 'positive'}, 'summary', 'x');
  m = mean(x);
  if strcmp(kind, 'population')
    s = sqrt(sum((x - m).^2) / numel(x));
  else
    s = std(x);
  end
end
