/*
 * Generated code for glob. The no-input form passes junkM to the one-input form, which updates the
 * externs counter and total, writes and reads fields of s, and checks that r is set before
 * returning it.
 */
#undef ZRLIB
#define ZRLIB 7
#include "zorlib.h"

#include "glob.h"

extern M<double> counter; extern M<double> total; 

M<double> glob() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  M<double> ret1a;
  ret1a=glob(junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

M<double> glob(M<double> n) {
  M<double> r("r",0,0); M<double> s("s",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(n,"n");
  counter=counter+rd(n,"'n' undefined near line 3, column 21");
  FW(s,"name")=TM("abc");
  FW(s,"size")=n;
  r=FR(s,"size")+total;
  output_check(r,1,"'r' undefined near line 1, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(r);
}

