other.m
[called]
other function 1 1 0 0 0 0 0
faraway function 1 1 0 0 0 0 0
setup script 0 0 0 0 0 0 0
secret function 1 1 0 0 0 0 0
[feval]
[extern]
scale double 0 0 0 0 0 0 0
[declare]
x double 0 0 0 0 0 0 0
y double 0 0 0 0 0 0 0
offset double 0 0 0 0 0 0 0
