function main
% The threshold is only set when the data has outliers; the report then
% reads it anyway.
data = [4 8 15 16 23 42];
m = mean(data);
fprintf('mean %.2f\n', m);
if max(data) > 100
  limit = 3 * m;
end
fprintf('checking\n');
over = data(data > limit);
disp(over)
