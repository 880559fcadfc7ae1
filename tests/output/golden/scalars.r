scalars.m
[called]
scalars function 1 1 0 0 0 0 0
[feval]
[extern]
[declare]
n scalar_of_double 0 0 0 0 0 0 0
r scalar_of_double 0 0 0 0 0 0 0
