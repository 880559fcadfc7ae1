x = 5;
y = 6;
clear x
disp(exist('x'))
disp(exist('y'))
probe(3)
disp(exist('n'))
