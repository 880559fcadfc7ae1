n = 0;
while n < 5
  n = n + 1;
end
disp(n)
k = 10;
s = 0;
while k > 0
  s = s + k;
  k = k - 3;
end
disp(s)
i = 0;
while true
  i = i + 1;
  if i >= 4
    break
  end
end
disp(i)
