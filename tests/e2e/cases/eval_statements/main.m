% Settings and fallbacks written as texts for eval, as older scripts do.
eval('alpha = 0.5; beta = 2;');
fprintf('alpha=%g beta=%g\n', alpha, beta);
eval('product = alpha * beta')
eval('ratio = parse_ratio(''3/4'');', 'ratio = -1;');
disp(ratio)
eval('bad = parse_ratio(''3:4'');', 'bad = -1;');
disp(bad)
eval(['weights = ' '[1 2 3];']);
disp(sum(weights))
for k = 1:3
  eval('total = k^2;');
  printf('%d ', total);
end
printf('\n');
eval('error(''cfg:bad'', ''setting %d is out of range'', 7)', 'disp(lasterr)');
eval("name = 'two';\ncount = 2;");
printf('%s %d\n', name, count);
if count > 1, eval('z = count * 10'), end
eval('y = 3 % a comment in the text');
disp(y)
eval('fprintf(''%d settings\n'', count)')