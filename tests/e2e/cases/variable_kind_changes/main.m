function main
% The variable of a loop over numbers, then a cell that holds its last value.
total = 0;
for step = 1:3
  total = total + step;
end
step = {step, 'done'};
disp(step)
fprintf('%d\n', total);
