% The indices of the local maxima of x.
function k = peaks_of(x)
  k = find(x(2:end-1) > x(1:end-2) & x(2:end-1) > x(3:end)) + 1;
end
