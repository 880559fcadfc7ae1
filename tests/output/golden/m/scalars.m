%#scalar n r
function r = scalars(n)
% A directive before the header types the arguments.
if n < 1
  r = 0;
else
  r = n + 1;
end
