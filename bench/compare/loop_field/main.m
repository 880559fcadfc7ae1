% Scalar loop through a structure field: the sum of squares of 1..10^7 kept in r.s.
n = 1e7;
t = tic;
r.s = 0;
for k = 1:n
  r.s = r.s + k*k;
end
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', r.s);
