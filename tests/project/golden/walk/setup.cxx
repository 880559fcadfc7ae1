// Script shared by two functions: defines offset in its caller.
M<double> offset("offset",0,0); 
offset=10.0;
