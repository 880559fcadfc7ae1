a = [1 2; 3 4];
b = 'text';
c = 2.5;
save results a b c
clear a b c
load results a b c
disp(a)
disp(b)
disp(c)
