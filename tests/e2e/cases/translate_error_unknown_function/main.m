x = 2;
y = nosuchfunc(x);
disp(y)
