% eval of texts written in the program: statements and values.
x = 4;
eval('y = x^2 + 1;');
printf('%d\n', y);
eval('z = [x, y]')
total = 10 * eval('x + y');
disp(total)
eval('disp(''inside eval'')');
