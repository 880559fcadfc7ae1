function r = stats(x)
% mean of x by a loop
n = length(x);
s = 0;
for k = 1:n
  s = s + x(k);
end
r = s / n;
