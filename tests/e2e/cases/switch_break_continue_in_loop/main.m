for k = 1:10
  switch mod(k, 4)
    case 0
      disp('stop')
      break
    case 1
      continue
    otherwise
      fprintf('k=%d\n', k);
  end
end
disp(k)
n = 0;
while n < 10
  n = n + 1;
  switch n
    case 2
      continue
    case 5
      break
  end
  fprintf('n=%d\n', n);
end
