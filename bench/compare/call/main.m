% Calls of a named function: s = s + sq(k) for k = 1:1e6.
t = tic;
s = 0;
for k = 1:1e6
  s = s + sq(k);
end
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', s);
