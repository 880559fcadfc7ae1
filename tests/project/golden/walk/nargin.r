nargin.m
[called]
nargin function 1 1 0 0 0 0 0
[feval]
[extern]
[declare]
fun double 0 0 0 0 0 0 0
y double 0 0 0 0 0 0 0
