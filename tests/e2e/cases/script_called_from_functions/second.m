function r = second(v)
setk
r = v + k;
