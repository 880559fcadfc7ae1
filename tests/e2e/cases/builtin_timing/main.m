t = tic;
s = 0;
for k = 1:1000
  s = s + k;
end
e = toc(t);
disp(e >= 0)
c = clock;
disp(length(c))
disp(etime(c, c))
disp(cputime >= 0)
