main.m
[called]
main function 0 0 0 0 1 1 0
feval function 2 4 1 0 0 0 0
nargin function 1 1 0 0 0 0 0
helper function 1 1 0 0 0 0 0
other function 1 1 0 0 0 0 0
faraway function 1 1 0 0 0 0 0
[feval]
call unknown 0 0 0 0 0 0 0
faraway function 1 1 0 0 0 0 0
helper function 1 1 0 0 0 0 0
[extern]
scale double 0 0 0 0 0 0 0
[declare]
x_M double 0 0 0 0 0 0 0
a double 0 0 0 0 0 0 0
b double 0 0 0 0 0 0 0
c double 0 0 0 0 0 0 0
d double 0 0 0 0 0 0 0
n double 0 0 0 0 0 0 0
