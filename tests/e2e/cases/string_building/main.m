s = '';
for k = 1:5
  s = [s sprintf('%d,', k)];
end
s = s(1:end-1)
n = numel(s)
words = {'alpha', 'beta', 'gamma'};
out = '';
for k = 1:numel(words)
  out = [out upper(words{k}(1))];
end
disp(out)
