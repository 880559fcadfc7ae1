/*
 * Generated code for mixed, with up to two inputs and one output. The zero- and one-input forms
 * fill the missing arguments with junkM, set nargin to the count actually given and raise
 * nargin_set, so the full form keeps that value. The full form sets its defaults only when the
 * flags are clear, then clears them. It then runs assignments, loops, branches, a switch and file
 * commands.
 */
#undef ZRLIB
#define ZRLIB 7
#include "zorlib.h"

#include "mixed.h"

M<double> mixed() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  M<double> ret1a;
  ret1a=mixed(junkM, junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

M<double> mixed(M<double> x) {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  M<double> ret1a;
  ret1a=mixed(x, junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

M<double> mixed(M<double> x, M<double> n) {
  M<double> r("r",0,0); M<double> y("y",0,0); M<double> z("z",0,0); M<double> \
    w("w",0,0); M<double> v("v",0,0); M<double> a("a",0,0); M<double> b("b",\
    0,0); M<double> d("d",0,0); M<double> m("m",0,0); M<double> e("e",0,0)\
    ; M< M<double> > c("c",0,0); M<double> q("q",0,0); double k; M<double> \
    jj("jj",0,0); M<double> u("u",0,0); M<double> o("o",0,0); M<double> p1(\
    "p1",0,0); M<double> p2("p2",0,0); M<double> t("t",0,0); M<double> u_mixed_v0(\
    "u_mixed_v0",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=2.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(x,"x");
  argname(n,"n");
  y=x(x.size());
  z=x(2.0,x.size(2)-1.0);
  w=colon(1.0,1.0,rd(n,"'n' undefined near line 6, column 7"));
  v=x(c_p,1.0);
  a=rdivide(times(rd(x,"'x' undefined near line 8, column 5"),y),z);
  b=mpower(mpower(x,y),z);
  d=x+times(y,ctranspose(z));
  m=BRN(2,2,{1.0,2.0,3.0,4.0});
  e=nop_M;
  c=CL(x,y);
  c.br(3.0)=x;
  q=c.br(2.0);
  save(TM("results"),&a,&b);
  loadascii(TM("data"),&t);
  system(TM("dir"));
  x_M = 0;
  // note
  for (k=1.0;k<=9.0;k+=2.0) {
    y=y+k;
  } if (k>9.0) k-=2.0;
  // jj is an M<double>, so the loop works on its r field. It counts from 10 down to 1, ends at 0,
  // and is then restored to 1.
  for (jj=10.0;jj.r>=1.0;jj.r+=-1.0) {
    y=y-jj;
  } if (jj.r<1.0) jj.r-=-1.0;
  u_mixed_v0=m; int u_mixed_i0;
  // Each pass, forelem loads element u_mixed_i0 of u_mixed_v0 into u, for indexes 1 through
  // forsize.
  for (u_mixed_i0=1;u_mixed_i0<=forsize(u_mixed_v0);u_mixed_i0++) {
    forelem(u,u_mixed_v0,u_mixed_i0);
    y=u;
  }
  if (istrue(n>0.0)) {
    y=1.0;
  } else
  if (istrue(n<0.0)) {
    y=2.0;
  } else {
    y=3.0;
  }
  while (istrue(n>0.0)) {
    mswitch (n) {
      beginmswitch
      mcase (1.0) {
        // break only leaves the mswitch, so the goto is what leaves the while loop.
        goto loop_exit_0;
        break;
      }
      mcase (CL(2.0,3.0)) {
        n=n-2.0;
        break;
      }
      otherwise {
        n=n-1.0;
        break;
      }
    } endmswitch;
  } loop_exit_0:;
  o=zeros(c.br(1),c.br(2),c(ramp(3,c.size())));
  /*[p1,p2]=*/size(m,i_o,p1,p2);
  r=!a;
  r=a!=b;
  if (istrue(n==5.0)) {
    // Jumping to the label still runs the output check and restores nargin and nargout before
    // returning.
    goto return_from_mixed;
  }
  r=1.0; zorlibout<<r;
  return_from_mixed: output_check(r,1,"'r' undefined near line 1, column 10")\
    ;
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(r);
}

