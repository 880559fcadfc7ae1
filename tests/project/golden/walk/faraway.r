far/faraway.m
[called]
faraway function 1 1 0 0 0 0 0
[feval]
[extern]
[declare]
x double 0 0 0 0 0 0 0
y double 0 0 0 0 0 0 0
