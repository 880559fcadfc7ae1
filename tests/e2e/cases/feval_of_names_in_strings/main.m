function main
% Functions named by strings reach feval in a subfunction without %#call.
disp(apply('banner'))
disp(apply('sq', 3))
ops = {'cube', 'halve'};
for k = 1:numel(ops)
  fprintf('%s(4) = %g\n', ops{k}, apply(ops{k}, 4));
end
fprintf('%s\n', 'sq is applied last');
disp(apply('sq', [1 2 3]))
disp(feval('banner'))

function y = apply(fname, varargin)
y = feval(fname, varargin{:});
