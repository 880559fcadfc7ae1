function y = twice(x)
% The file is Twice.m: callers name it Twice.
y = 2 * x;
