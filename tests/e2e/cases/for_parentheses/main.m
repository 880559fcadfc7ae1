% Sums with the loop range in parentheses, as Octave code writes it.
s = 0;
for (i=1:3)
  s = s + i;
end
disp(s)
for (k = [10 20]) printf("%d\n", k); end
