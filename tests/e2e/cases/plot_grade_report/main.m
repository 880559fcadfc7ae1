% Grade report: count the grades of a class, show them as a bar chart and a
% scatter of score against attendance, and save both figures.
scores = [91 78 85 62 55 73 88 94 67 81 59 76 83 70 99 48 65 87 72 80];
attendance = [95 80 90 70 60 85 92 98 75 88 65 80 85 78 100 50 72 90 76 84];
edges = [0 60 70 80 90 101];
names = {'F', 'D', 'C', 'B', 'A'};
counts = histc(scores, edges);
counts = counts(1:end-1);
for k = 1:numel(names)
  fprintf('%s: %d\n', names{k}, counts(k));
end

f1 = figure;
b = bar(counts);
set(gca, 'XTickLabel', names);
title('Grades');
ylabel('students');
c = get(b, 'FaceColor');
fprintf('bar colour %.3f %.3f %.3f\n', c);
fprintf('x limits: %g %g\n', xlim);
saveas(f1, 'grades.png');
clf
hist(scores, 5)
fprintf('histogram: %d %s\n', numel(get(gca, 'Children')), get(get(gca, 'Children'), 'Type'));

f2 = figure;
scatter(attendance, scores, 25, 'k', 'filled');
hold on
p = polyfit(attendance, scores, 1);
xs = [min(attendance) max(attendance)];
line_h = plot(xs, polyval(p, xs), 'r-', 'LineWidth', 1.5);
hold off
xlabel('attendance (%)');
ylabel('score');
legend('students', 'trend', 'Location', 'southeast');
axis tight
fprintf('slope %.3f points per percent\n', p(1));
fprintf('trend line is %s with width %.1f\n', get(line_h, 'LineStyle'), get(line_h, 'LineWidth'));
print(f2, '-dsvg', 'trend.svg');
fprintf('figures: %d and %d, files %d %d\n', f1, f2, exist('grades.png', 'file'), exist('trend.svg', 'file'));
close(f1);
fprintf('current figure %d\n', gcf);
close all
