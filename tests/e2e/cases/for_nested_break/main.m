for i = 1:3
  for j = 1:3
    if j > i
      break
    end
    fprintf('(%d,%d) ', i, j);
  end
end
fprintf('\n');
for i = 1:5
  if mod(i, 2) == 0
    continue
  end
  fprintf('%d ', i);
end
fprintf('\n');
