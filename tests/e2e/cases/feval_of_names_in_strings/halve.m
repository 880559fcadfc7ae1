% Halves its argument; comment lines before the header still make this a
% function file.

function y = halve(x)
y = x / 2;
