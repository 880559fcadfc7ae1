echoed.m
[called]
echoed script 0 0 0 0 0 0 0
[feval]
[extern]
[declare]
x double 0 0 0 0 0 0 0
k double 0 0 0 0 0 0 0
y double 0 0 0 0 0 0 0
