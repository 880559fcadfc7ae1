/*
 * A function body of about a hundred statement lines, in the shape of translated code, fit for
 * timing an optimizing compile. The block from the first assignment of a through the indexed loop
 * over v appears twice, and a run of single increments of r follows it.
 */
#undef ZRLIB
// Undefining first lets this define replace any value from the command line without a redefinition
// warning, so the header is always read with ZRLIB as 0.
#define ZRLIB 0
#include "zorlib.h"

M<double> unit100(M<double> x, M<double> y) {
M<double> a("a",0,0); M<double> b("b",0,0); M<double> c("c",0,0); M<double> k("k",0,0); M<double> r("r",0,0); M< M<double> > cc("cc",0,0); M<double> v("v",0,0); M<double> v_unit100_v0("v_unit100_v0",0,0); M<double> v_unit100_v1("v_unit100_v1",0,0); M<double> v_unit100_v2("v_unit100_v2",0,0); 
// The caller's values are saved and defaults of 2 and 1 are used unless a caller set them;
// clearing the flags next lets calls made from this body start unset, and the saved values are put
// back before the return.
double old_nargin=nargin_val; if (!nargin_set) nargin_val=2.0;
double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
nargin_set=0; nargout_set=0;
a=(BR(1.0),2.0,3.0,semi,4.0,5.0,6.0); zorlibout<<a;
b=a*ctranspose(a)+x(1.0)/y(y.size()); zorlibout<<b;
for (k=1.0;k.r<=9.0;k.r+=1.0) {
c(k)=sqrt(k)*times(a(1.0,c_p),x(k));
}
if (istrue((sum(c)>10.0)&(max(a(c_p))>=2.0))) {
r=mldivide(b,(BR(1.0),semi,2.0));
} else {
r=power(a,2.0)-mod(a,3.0);
}
cc=(CL(TM("abc")),a,semi,3.0,nop_M);
cc.br(5.0)=r;
a(2.0,c_p)=nop_M;
r=colon(1.0,0.5,x.size(2))+abs(-r);
mswitch (x(1.0)) {
beginmswitch
mcase (1.0) {
r=r+1.0;
break;
}
otherwise {
disp(TM("none"));
break;
}
} endmswitch;
v_unit100_v0=colon(1.0,1.0,x.size()); int v_unit100_i0;
for (v_unit100_i0=1;v_unit100_i0<=forsize(v_unit100_v0);v_unit100_i0++) {
forelem(v,v_unit100_v0,v_unit100_i0);
r(v)=x(v)*2.0-y(v);
}
a=(BR(1.0),2.0,3.0,semi,4.0,5.0,6.0); zorlibout<<a;
b=a*ctranspose(a)+x(1.0)/y(y.size()); zorlibout<<b;
for (k=1.0;k.r<=9.0;k.r+=1.0) {
c(k)=sqrt(k)*times(a(1.0,c_p),x(k));
}
if (istrue((sum(c)>10.0)&(max(a(c_p))>=2.0))) {
r=mldivide(b,(BR(1.0),semi,2.0));
} else {
r=power(a,2.0)-mod(a,3.0);
}
cc=(CL(TM("abc")),a,semi,3.0,nop_M);
cc.br(5.0)=r;
a(2.0,c_p)=nop_M;
r=colon(1.0,0.5,x.size(2))+abs(-r);
mswitch (x(1.0)) {
beginmswitch
mcase (1.0) {
r=r+1.0;
break;
}
otherwise {
disp(TM("none"));
break;
}
} endmswitch;
v_unit100_v1=colon(1.0,1.0,x.size()); int v_unit100_i1;
for (v_unit100_i1=1;v_unit100_i1<=forsize(v_unit100_v1);v_unit100_i1++) {
forelem(v,v_unit100_v1,v_unit100_i1);
r(v)=x(v)*2.0-y(v);
}
// These one-statement lines pad the unit toward its hundred lines without adding new kinds of
// statements.
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
r=r+1.0;
// The restore must come before the return so that the caller sees its own nargin and nargout
// again.
nargin_val=old_nargin; nargout_val=old_nargout;
return(r);
}
