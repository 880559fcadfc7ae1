glob.m
[called]
glob function 1 1 0 0 0 0 0
[feval]
[extern]
counter double 0 0 0 0 0 0 0
total double 0 0 0 0 0 0 0
[declare]
n double 0 0 0 0 0 0 0
r double 0 0 0 0 0 0 0
s double 0 0 0 0 0 0 0
