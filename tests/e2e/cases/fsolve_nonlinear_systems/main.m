function main
  % Where a circle meets a parabola: two equations, a column start.
  f = @(x) [x(1)^2 + x(2)^2 - 4; x(2) - x(1)^2 + 1];
  [x, fval, info] = fsolve(f, [1; 1]);
  fprintf('circle/parabola: x = [%.6f %.6f], info %d, |f| < 1e-6: %d\n', x, info, norm(fval) < 1e-6);

  % A chemical equilibrium in three unknowns, a row start and options.
  opts = optimset('TolFun', 1e-10, 'TolX', 1e-10, 'MaxIter', 200, 'Display', 'off');
  [c, fc, info, out] = fsolve(@equilibrium, [0.5 0.5 0.5], opts);
  fprintf('equilibrium: %.6f %.6f %.6f  info %d  size(fc) %dx%d\n', c, info, size(fc));
  fprintf('iterations %d, successful %d, funcCount %d\n', out.iterations, out.successful, out.funcCount);

  % The solution alone; a function named as a string; a scalar equation.
  r = fsolve('cubic', 2);
  fprintf('cubic root %.6f\n', r);
  x = fsolve(@(t) cos(t) - t, 0.5, optimset('Display', 'off'));
  disp(round(x * 1e6) / 1e6)

  % The Jacobian given by the function.
  o = optimset('Jacobian', 'on');
  [z, fz, info] = fsolve(@withjac, [2; 0.5], o);
  fprintf('with Jacobian: %.6f %.6f info %d\n', z, info);

  % Loan rate: a vector of payments and the rate that pays them off.
  P = 10000; n = 36; pay = 320;
  rate = fsolve(@(r) P * r / (1 - (1 + r)^(-n)) - pay, 0.01);
  fprintf('monthly rate %.6f%%\n', 100 * rate);
  s = optimset('fsolve');
  disp(s.TolFun)
end

function F = equilibrium(c)
  F = [c(1) + c(2) + c(3) - 1.5;
       c(1) * c(2) - 0.2;
       c(2)^2 - c(3) + 0.1];
end

function [F, J] = withjac(x)
  F = [x(1)^2 - x(2) - 1; x(1) - x(2)^2 + 0.5];
  J = [2*x(1), -1; 1, -2*x(2)];
end
