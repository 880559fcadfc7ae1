function main
n = 5;
s = 0;
for k = 1:n
  s = s + k;
end
fprintf('%d %d\n', s, k);
for k = n:-2:1
  fprintf('%d ', k);
end
fprintf('\n');
h = 0.1;
for x = 0:h:0.5
  fprintf('%.17g ', x);
end
fprintf('\n');
m = 0;
for k = 1:n-5
  m = m + 1;
end
disp(m)
for k = 1:n
  k = k * 10;
  fprintf('%d ', k);
end
fprintf('\n');
first = 'a';
for c = first:'e'
  fprintf('%s', c);
end
fprintf('\n');
t = 0;
for i = 1:n
  for j = i:n
    t = t + 1;
  end
end
disp(t)
total = loop_sum(4);
disp(total)

function s = loop_sum(n)
%#scalar s k
s = 0;
for k = 1:n
  s = s + k * k;
end
