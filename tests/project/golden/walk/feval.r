feval.m
[called]
feval function 2 4 1 0 1 0 0
helper function 1 1 0 0 0 0 0
faraway function 1 1 0 0 0 0 0
[feval]
[extern]
[declare]
fun double 0 0 0 0 0 0 0
varargin cell_of_double 0 0 0 0 0 0 0
y1 double 0 0 0 0 0 0 0
y2 double 0 0 0 0 0 0 0
y3 double 0 0 0 0 0 0 0
y4 double 0 0 0 0 0 0 0
x_M double 0 0 0 0 0 0 0
