% Damped oscillator: simulate two damping ratios, report the peaks and plot
% the responses with their envelope.
wn = 2 * pi;
zetas = [0.05 0.2];
styles = {'b-', 'r--'};
fig = figure('Name', 'Oscillator');
subplot(2, 1, 1);
hold on
for i = 1:numel(zetas)
  [t, x] = respond(zetas(i), wn, 4);
  h(i) = plot(t, x, styles{i});
  k = peaks_of(x);
  fprintf('zeta = %.2f: %d peaks, first at t = %.3f (x = %.4f)\n', zetas(i), numel(k), t(k(1)), x(k(1)));
end
env = exp(-zetas(1) * wn * t);
plot(t, env, 'k:', t, -env, 'k:');
hold off
legend('\zeta = 0.05', '\zeta = 0.2');
xlabel('time (s)');
ylabel('x');
title('Free response');
axis([0 4 -1.2 1.2]);
grid on
set(h(2), 'LineWidth', 2);
fprintf('line width %g, colour [%g %g %g]\n', get(h(2), 'LineWidth'), get(h(2), 'Color'));
fprintf('lines on the axes: %d\n', numel(get(gca, 'Children')));
lim = get(gca, 'YLim');
fprintf('y limits %g .. %g\n', lim);

subplot(2, 1, 2);
energy = cumsum(x.^2) / sum(x.^2);
plot(t, energy, 'm');
xlabel('time (s)');
ylabel('energy fraction');
half = t(find(energy >= 0.5, 1));
fprintf('half the energy by t = %.2f s\n', half);
print('-dpng', 'oscillator.png');
fprintf('figure %d saved: %d\n', fig, exist('oscillator.png', 'file'));
close all
fprintf('open after close: %d\n', ishandle(fig));
