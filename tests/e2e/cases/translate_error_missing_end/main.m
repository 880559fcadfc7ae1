function main
  total = 0;
  for k = 1:4
    if mod (k, 2) == 0
      total += k;
  end
  disp (total)
