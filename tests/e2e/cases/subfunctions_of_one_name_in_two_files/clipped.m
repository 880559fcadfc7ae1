function y = clipped(x)
% Clips at half the largest magnitude; its max works on magnitudes.
y = min(x, max(x) / 2);

function m = max(v)
m = 0;
for k = 1:numel(v)
  if abs(v(k)) > m
    m = abs(v(k));
  end
end
