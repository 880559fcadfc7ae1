function main
% Finds the roots of a few polynomials with Newton's method and prints a table.
coeffs = {[1 0 -2], [1 -6 11 -6], [2 0 -8]};
starts = [1, 3.5, -1];
fprintf('%-20s %8s %14s %6s\n', 'polynomial', 'start', 'root', 'steps');
for k = 1:numel(coeffs)
  p = coeffs{k};
  [r, n] = newton(p, starts(k), 1e-12);
  fprintf('%-20s %8.3f %14.10f %6d\n', mat2str(p), starts(k), r, n);
end
converged = abs(polyval(coeffs{1}, newton(coeffs{1}, 1, 1e-12))) < 1e-12
% The polynomials near their roots, each root found marked: newton.png.
x = linspace(-3, 4, 200);
figure;
hold on;
for k = 1:numel(coeffs)
  p = coeffs{k};
  plot(x, polyval(p, x), 'LineWidth', 1.5);
end
for k = 1:numel(coeffs)
  r = newton(coeffs{k}, starts(k), 1e-12);
  plot(r, 0, 'ko', 'MarkerFaceColor', 'k');
end
grid on;
axis([-3 4 -10 10]);
xlabel('x');
ylabel('p(x)');
title('Roots found by Newton''s method');
legend('x^2 - 2', 'x^3 - 6x^2 + 11x - 6', '2x^2 - 8', 'Location', 'southeast');
print('-dpng', 'newton.png');
