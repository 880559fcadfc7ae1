k = 0.3;
[t, y] = ode45(@(t, y) -k * y, [0 1 2 5 10], 100);
for i = 1:numel(t)
  fprintf('t = %5.2f  N = %10.4f  exact = %10.4f\n', t(i), y(i), 100 * exp(-k * t(i)));
end
opts = odeset('RelTol', 1e-8, 'AbsTol', 1e-10);
[t, s] = ode45(@projectile, [0 2], [0; 0; 20; 15], opts);
fprintf('%d steps\n', numel(t));
fprintf('final x = %.4f y = %.4f\n', s(end, 1), s(end, 2));
[tt, ss] = ode23(@projectile, [0 0.5 1 1.5], [0; 0; 20; 15]);
disp([tt ss(:, 1:2)])
sol = ode45(@(t, y) [y(2); -y(1)], [0 pi], [1; 0]);
printf('%d points, y(end) = %.5f\n', numel(sol.x), sol.y(1, end));
[t, y] = ode45(@(t, y) [y(2); (1 - y(1)^2) * y(2) - y(1)], [0 20], [2; 0]);
printf('van der Pol: %d steps, y(20) = [%.4f %.4f]\n', numel(t), y(end, 1), y(end, 2));
[t, s, te, se, ie] = ode45(@projectile, [0 10], [0; 0; 20; 15], odeset('Events', @ground));
printf('lands at t = %.4f, x = %.4f (event %d) after %d points\n', te, se(1), ie, numel(t));
