function r = first(v)
setk
r = v * k;
