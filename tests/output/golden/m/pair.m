function [s,d] = pair(a,b)
s = a + b;
d = a - b;
