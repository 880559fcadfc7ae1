x = [5 6 7 8 9];
disp(x(end))
disp(x(end-1))
disp(x(2:end))
m = magic(4);
disp(m(end, 1))
disp(m(2, end-1))
disp(m(end))
c = {1, 2, 'last'};
disp(c{end})
x(end+1) = 10;
disp(x)
