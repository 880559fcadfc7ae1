function main
% Ranks the scores of a class and prints a short report.
scores = [72 91 58 85 91 64];
[m, s] = meanstd(scores);
fprintf('mean %.2f, standard deviation %.2f\n', m, s);
[sorted, order] = sort(scores, 'descend');
for k = 1:3
  fprintf('%d. student %d with %d\n', k, order(k), sorted(k));
end
above = scores(scores > m)
