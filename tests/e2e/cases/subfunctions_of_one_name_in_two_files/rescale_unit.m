function y = rescale_unit(x)
y = scale(x, 1);

function y = scale(x, top)
y = top * (x - min(x)) / (max(x) - min(x));
