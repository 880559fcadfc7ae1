// Script body that shows x and y, then adds k = 1..3 into y.
M<double> x("x",0,0); M<double> y("y",0,0); M<double> k("k",0,0); 
x=3.0; zorlibout<<x;
y=x+1.0;
disp(y);
// k.r ends the loop at 4 and the trailing test steps it back to 3, while y ends at 10.
for (k=1.0;k.r<=3.0;k.r+=1.0) {
  y=y+k;
} if (k.r>3.0) k.r-=1.0;
