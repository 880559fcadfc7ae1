% A figure shown on the screen while the program waits for a key, taken
% away by close.
t = linspace(0, 4 * pi, 200);
figure('Name', 'Waves');
plot(t, sin(t), t, cos(t) .* exp(-t / 8));
title('two waves');
disp('shown');
pause
close
disp('closed');
k = waitforbuttonpress;
printf("key %d\n", k);
disp('done');
