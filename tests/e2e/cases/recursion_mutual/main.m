function main
for k = 0:5
  fprintf('%d:%d ', k, is_even(k));
end
fprintf('\n');

function r = is_even(n)
if n == 0
  r = 1;
else
  r = is_odd(n - 1);
end

function r = is_odd(n)
if n == 0
  r = 0;
else
  r = is_even(n - 1);
end
