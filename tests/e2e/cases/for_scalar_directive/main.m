%#scalar k
s = 0;
for k = 1:2:9
  s = s + k;
end
disp(s)
disp(k)
