% Optional inputs as real code writes them: exist('name','var') defaults,
% nargin defaults, a missing input passed on, and a missing input read.
function main
x = linspace(0, 1, 5);
disp(smooth_signal(x))
disp(smooth_signal(x, 3))
fprintf('%g\n', scaled_norm([3 4]))
fprintf('%g\n', scaled_norm([3 4], 2))
report('plain')
report('with count', 7)
show_missing(1)
end
function y = smooth_signal(x, width)
if ~exist('width', 'var') || isempty(width)
  width = 2;
end
y = filter(ones(1, width) / width, 1, x);
end
function r = scaled_norm(v, s)
if nargin < 2
  s = 1;
end
r = s * norm(v);
end
function report(label, count)
if exist('count', 'var')
  fprintf('%s: %d\n', label, count);
else
  fprintf('%s\n', label);
end
end
function show_missing(a, b)
fprintf('a = %d\n', a);
fprintf('b = %d\n', b);
end
