% The free response of a damped oscillator, x(0) = 1.
function [t, x] = respond(zeta, wn, tend)
  t = linspace(0, tend, 401);
  wd = wn * sqrt(1 - zeta^2);
  x = exp(-zeta * wn * t) .* cos(wd * t);
end
