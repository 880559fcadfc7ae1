% Scalar loop: sum of squares of 1..10^7.
n = 1e7;
t = tic;
s = 0;
for k = 1:n
  s = s + k*k;
end
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', s);
