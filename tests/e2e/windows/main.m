% Figures shown on the screen while the program waits for a key: the first
% taken away by close, the second by the end of the program.
t = linspace(0, 4 * pi, 200);
figure('Name', 'Waves');
plot(t, sin(t), t, cos(t) .* exp(-t / 8));
title('two waves');
disp('shown');
pause
close
disp('closed');
figure('Name', 'Ramp');
plot(t, t / 10);
k = waitforbuttonpress;
printf("key %d\n", k);
disp('done');
