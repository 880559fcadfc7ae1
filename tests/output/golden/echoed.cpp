// Script text: variables are declared first, and each echoed block is written before its code.
M<double> x("x",0,0); M<double> k("k",0,0); M<double> y("y",0,0); 
echo(TM("on"));
zorlibout<<"x = 1;\n"<<flush;
x=1.0;
zorlibout<<"for k = 1:2\n  x = x + k;\nend\n"<<flush;
for (k=1.0;k.r<=2.0;k.r+=1.0) {
  x=x+k;
} if (k.r>2.0) k.r-=1.0;
zorlibout<<"echo off\n"<<flush;
echo(TM("off"));
y=2.0;
