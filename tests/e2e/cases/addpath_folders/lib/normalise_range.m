function y = normalise_range(x)
% Scales x to [0, 1].
y = (x - min(x)) / (max(x) - min(x));
end
