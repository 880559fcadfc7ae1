function s = summarize(x)
% Spread of the data; the debug branch calls a plotting helper that is gone.
debug = false;
if debug
  plot_debug(x);
end
s = max(x) - min(x);
end
