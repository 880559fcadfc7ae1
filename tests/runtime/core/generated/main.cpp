// Script body inlined into main: declares each workspace variable as a named 0x0 matrix, then
// exercises growth, deletion, a call to stats, for loops, a cell-matching switch and a complex
// result, printing values through zorlibout.
M<double> x("x",0,0); M<double> y("y",0,0); M<double> m("m",0,0); M<double> z("z",0,0); M< M<double> > c("c",0,0); M<double> v("v",0,0); M<double> v_main_v0("v_main_v0",0,0); M<double> s("s",0,0); M<double> k("k",0,0); M<double> w("w",0,0); M<double> a("a",0,0); M<double> b("b",0,0); M<double> q("q",0,0); 
x=(BR(3.0),1.0,4.0,1.0,5.0);
y=zeros(1.0,3.0); zorlibout<<y;
y(5.0)=2.0; zorlibout<<y;
m=stats(x); zorlibout<<m;
z=ctranspose(x(colon(2.0,1.0,4.0))); zorlibout<<z;
x(x>2.0)=nop_M; zorlibout<<x;
c=(CL(1.0),TM("two"));
v_main_v0=(BR(10.0),20.0); int v_main_i0;
for (v_main_i0=1;v_main_i0<=forsize(v_main_v0);v_main_i0++) {
forelem(v,v_main_v0,v_main_i0);
zorlibout<<v;
}
mswitch (TM("two")) {
beginmswitch
mcase ((CL(TM("one")),TM("two"))) {
disp(TM("matched"));
break;
}
otherwise {
disp(TM("no"));
break;
}
} endmswitch;
s=TM("ab");
s(5.0)=TM("x");
zorlibout<<( double_(s) );
// The loop steps k's scalar through r, so w(3) = 9 first grows w to 1x3.
for (k=3.0;k.r>=1.0;k.r+=-1.0) {
w(k)=k*k;
}
zorlibout<<w;
a=(BR(1.0),2.0,semi,3.0,4.0);
b=a*ctranspose(a); zorlibout<<b;
a(c_p,1.0)=nop_M; zorlibout<<a;
q=sqrt(-4.0); zorlibout<<q;
