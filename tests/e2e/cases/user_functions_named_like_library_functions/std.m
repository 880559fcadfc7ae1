function s = std(v)
% The population standard deviation (the library's divides by n-1).
m = sum(v) / numel(v);
s = sqrt(sum((v - m) .^ 2) / numel(v));
