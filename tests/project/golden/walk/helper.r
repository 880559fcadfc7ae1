helper.m
[called]
helper function 1 1 0 0 0 0 0
sub function 1 1 0 0 0 0 0
setup script 0 0 0 0 0 0 0
[feval]
[extern]
scale double 0 0 0 0 0 0 0
[declare]
x double 0 0 0 0 0 0 0
y double 0 0 0 0 0 0 0
offset double 0 0 0 0 0 0 0
[called]
sub function 1 1 0 0 0 0 0
[feval]
[extern]
[declare]
x double 0 0 0 0 0 0 0
z double 0 0 0 0 0 0 0
