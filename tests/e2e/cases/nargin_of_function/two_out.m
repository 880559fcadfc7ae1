function [p, q] = two_out(x)
p = x;
q = x;
