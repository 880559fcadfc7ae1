setup.m
[called]
setup script 0 0 0 0 0 0 0
[feval]
[extern]
scale double 0 0 0 0 0 0 0
[declare]
x double 0 0 0 0 0 0 0
y double 0 0 0 0 0 0 0
offset double 0 0 0 0 0 0 0
