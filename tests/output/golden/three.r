three.m
[called]
three function 3 0 0 0 0 0 0
[feval]
[extern]
[declare]
a double 0 0 0 0 0 0 0
b double 0 0 0 0 0 0 0
c double 0 0 0 0 0 0 0
x_M double 0 0 0 0 0 0 0
