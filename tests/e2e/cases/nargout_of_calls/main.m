function r = main
% The main function and call statements ask for no output.
fprintf('main: nargout %d\n', nargout);
report(1);
x = report(2);
[a, b] = report(3);
report(4)
r = x + a + b;
fprintf('r = %d\n', r);

function [v, w] = report(k)
fprintf('call %d: nargout %d\n', k, nargout);
v = k;
w = 2 * k;
