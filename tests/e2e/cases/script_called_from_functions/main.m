function main
r = first(2);
s = second(5);
disp(r)
disp(s)
