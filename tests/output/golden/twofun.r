twofun.m
[called]
twofun function 2 2 1 0 0 0 0
helper function 1 1 0 0 0 0 0
[feval]
[extern]
[declare]
x double 0 0 0 0 0 0 0
varargin cell_of_double 0 0 0 0 0 0 0
a double 0 0 0 0 0 0 0
b double 0 0 0 0 0 0 0
x_M double 0 0 0 0 0 0 0
[called]
helper function 1 1 0 0 0 0 0
[feval]
[extern]
[declare]
x double 0 0 0 0 0 0 0
y double 0 0 0 0 0 0 0
