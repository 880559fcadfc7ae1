commands.m
[called]
commands function 1 0 0 0 0 0 0
[feval]
[extern]
[declare]
x double 0 0 0 0 0 0 0
x_M double 0 0 0 0 0 0 0
