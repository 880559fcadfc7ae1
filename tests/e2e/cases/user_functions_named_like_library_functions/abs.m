function y = abs(x)
% Not the magnitude: a signed offset, so that the call shows whose abs ran.
y = x + 100;
