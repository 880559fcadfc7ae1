% Argument checks in the forms library code writes them.
disp(scaled(5))
disp(scaled(5, 3))
msg = nargchk(1, 2, 3);
disp(msg)
msg = nargchk(2, 3, 1);
disp(msg)
ok = nargchk(1, 2, 2);
disp(isempty(ok))
disp(class(ok))
tic;
t = toc;
disp(t >= 0)
fprintf('%d %d\n', exist('narginchk'), exist('print_usage'));
