function main
a = three();
disp(a)
[a, b] = three();
disp([a b])
three();
disp('done')

function [x, y, z] = three()
x = 1;
y = 2;
z = 3;
