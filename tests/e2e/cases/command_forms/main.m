format long
x = pi
format short
y = pi
hold on
format
z = 1/3
