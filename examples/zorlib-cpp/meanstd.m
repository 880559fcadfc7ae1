function [m, s] = meanstd(x)
% Mean and sample standard deviation of the elements of x.
if isempty(x)
  error('meanstd:empty', 'meanstd needs at least one value');
end
n = numel(x);
m = sum(x(:)) / n;
s = sqrt(sum((x(:) - m).^2) / (n - 1));
