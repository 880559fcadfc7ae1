x = 5;
y = 6;
clear x
disp(exist('x'))
disp(exist('y'))
