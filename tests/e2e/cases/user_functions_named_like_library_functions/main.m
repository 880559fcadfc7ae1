% A user's M-files beside the main file are called instead of the library's
% functions of the same name, as in Octave; others are named like C functions.
x = [2 4 4 4 5 5 7 9];
disp(abs(-3))
disp(std(x))
fprintf('%.4f\n', mean(x));
printf('total %d\n', sum(x));
disp(union([1 2], [2 3]))
disp(malloc(3))
disp(time())
status = exit(0);
fprintf('exit gave %d\n', status);
