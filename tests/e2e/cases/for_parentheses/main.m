s = 0;
for (i=1:3)
  s = s + i;
end
