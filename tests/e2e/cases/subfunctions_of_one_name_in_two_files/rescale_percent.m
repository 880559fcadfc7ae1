function y = rescale_percent(x)
y = scale(abs(x));

function y = scale(x)
y = round(100 * x / sum(x));
