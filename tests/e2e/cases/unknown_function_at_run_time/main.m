% Code written for several systems: a branch that calls a function this
% system lacks runs only where it exists; a misspelt call stops the program
% when it runs, as in the interpreter.
data = [4 8 15 16 23 42];
if exist('nanmean_fast', 'file')
  m = nanmean_fast(data);
else
  m = mean(data);
end
fprintf('mean = %g\n', m);
s = summarize(data);
fprintf('spread = %g\n', s);
total = sum(data) + sumsq_total(data);
disp(total)
