m = [1 2 3; 4 5 6];
for col = m
  disp(col')
end
c = {1, 'two', [3 4]};
for e = c
  disp(class(e))
end
for v = [10 20 30]
  fprintf('%d\n', v);
end
