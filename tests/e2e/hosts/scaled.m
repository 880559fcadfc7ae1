function [y, n] = scaled(x, k)
% Scales a signal by a gain and returns the scaled signal and its norm.
if k <= 0
  error('scaled: the gain must be positive, got %g', k);
end
y = x * k;
n = norm(y);
