function commands(x)
hold on
format long e
fprintf('%d\n', x);
clear x
