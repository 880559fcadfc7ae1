% Calls of an anonymous function: the same sum through sq = @(x) x * x.
t = tic;
sq = @(x) x * x;
s = 0;
for k = 1:1e6
  s = s + sq(k);
end
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', s);
