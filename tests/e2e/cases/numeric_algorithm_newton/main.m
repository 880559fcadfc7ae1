function main
r = newton_sqrt(2, 1e-12);
fprintf('%.10f\n', r);
r = newton_sqrt(144, 1e-12);
fprintf('%.10f\n', r);
