e = 0.3;
for M = [0.5 1 2 3]
  kepler = @(E) E - e * sin(E) - M;
  [E, fval, flag] = fzero(kepler, M);
  fprintf('M = %.2f  E = %.10f  residual = %.2e  flag = %d\n', M, E, abs(fval), flag);
end
[x, fx, flag, out] = fzero(@cos, [1 2], optimset('TolX', 1e-12));
printf('%.12f %d %d %d\n', x, flag, out.iterations, out.funcCount);
r = fzero(@(x) x.^3 - 2*x - 5, 2)
[r, fr] = fzero(@(x) exp(-x) - x, [0 1], optimset('TolX', 1e-4));
printf('%.6f %.3e\n', r, fr);
