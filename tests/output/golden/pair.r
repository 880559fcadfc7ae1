pair.m
[called]
pair function 2 2 0 0 0 0 0
[feval]
[extern]
[declare]
a double 0 0 0 0 0 0 0
b double 0 0 0 0 0 0 0
s double 0 0 0 0 0 0 0
d double 0 0 0 0 0 0 0
x_M double 0 0 0 0 0 0 0
