function y = movavg3(x)
% Three-point moving average of a signal; the two ends are kept.
y = x;
for i = 2:numel(x)-1
  y(i) = (x(i-1) + x(i) + x(i+1)) / 3;
end
