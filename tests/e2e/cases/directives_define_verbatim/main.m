%#define width_n 5
x = zeros(1, width_n);
disp(size(x))
%#cell c
c{2} = 'second';
disp(c{2})
y = 7;
%ZORVEX% C y = y * 1.0;
disp(y)
