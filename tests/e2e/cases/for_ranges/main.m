for k = 1:3
  fprintf('%d ', k);
end
fprintf('\n');
for k = 5:-2:0
  fprintf('%d ', k);
end
fprintf('\n');
for k = 0:0.25:1
  fprintf('%g ', k);
end
fprintf('\n');
for k = 3:1
  fprintf('never\n');
end
for k = 1:0.5:2.9
  fprintf('%g ', k);
end
fprintf('\n');
n = 4;
t = 0;
for k = 1:n
  t = t + k;
end
disp(t)
