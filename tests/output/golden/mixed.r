mixed.m
[called]
mixed function 2 1 0 0 0 0 0
[feval]
[extern]
[declare]
x double 0 0 0 0 0 0 0
n double 0 0 0 0 0 0 0
r double 0 0 0 0 0 0 0
y double 0 0 0 0 0 0 0
z double 0 0 0 0 0 0 0
w double 0 0 0 0 0 0 0
v double 0 0 0 0 0 0 0
a double 0 0 0 0 0 0 0
b double 0 0 0 0 0 0 0
d double 0 0 0 0 0 0 0
m double 0 0 0 0 0 0 0
e double 0 0 0 0 0 0 0
c cell_of_double 0 0 0 0 0 0 0
q double 0 0 0 0 0 0 0
k scalar_of_double 0 0 0 0 0 0 0
jj double 0 0 0 0 0 0 0
u double 0 0 0 0 0 0 0
o double 0 0 0 0 0 0 0
p1 double 0 0 0 0 0 0 0
p2 double 0 0 0 0 0 0 0
t double 0 0 0 0 0 0 0
u_mixed_v0 double 0 0 0 0 0 0 0
u_mixed_i0 double 0 0 0 0 0 0 0
