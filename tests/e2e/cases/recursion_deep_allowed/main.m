function main
% Recursion 200 calls deep, below Octave's limit of 256.
fprintf('%d\n', sum_to(200));
fprintf('%d\n', count(1:180));

function s = sum_to(n)
if n == 0
  s = 0;
else
  s = n + sum_to(n - 1);
end

function c = count(v)
if isempty(v)
  c = 0;
else
  c = 1 + count(v(2:end));
end
