function main
% A variable that holds a matrix, then a cell grown with braces, then a
% matrix again, prints what each value is.
tally = zeros(1, 0)
tally = num2cell(1:3);
tally{end+1} = 'four';
disp(tally)
tally = numel(tally)
[names, total] = collect({'ab', 'cde'});
disp(names)
disp(total)
% The variable of a loop over numbers, then a cell.
for step = 1:3
end
step = {step, 'done'};
disp(step)

function [list, n] = collect(words)
list = 0;
n = list;
list = {};
for k = 1:numel(words)
  list{k} = upper(words{k});
  n = n + numel(words{k});
end
