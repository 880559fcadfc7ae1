function main
% A countdown whose base case tests the wrong value: it never stops.
fprintf('start\n');
disp(countdown(10))

function n = countdown(k)
if k == -0.5
  n = 0;
else
  n = 1 + countdown(k - 1);
end
