function s = spread(x)
% The standard deviation relative to the mean.
s = std(x) / mean(x);
end
