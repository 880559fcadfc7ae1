function r = main
% The main function and call statements ask for no output.
fprintf('main: nargout %d\n', nargout);
report(1);
x = report(2);
[a, b] = report(3);
report(4)
report(report(5));
report(twice(report(6)))
r = x + a + b;
fprintf('r = %d\n', r);

function [v, w] = report(k)
fprintf('call %d: nargout %d\n', k, nargout);
v = k;
w = 2 * k;

function y = twice(v)
fprintf('twice: nargout %d\n', nargout);
y = 2 * v;
