/*
 * Translated function three, with three inputs and no outputs, that shows a+b+c. Its wrappers set
 * only nargin_val, call the full form with junkM for missing inputs and return x_M. The full form
 * defaults the output count to 0.
 */
#undef ZRLIB
#define ZRLIB 7
#include "zorlib.h"

#include "three.h"

M<double> three() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  three(junkM, junkM, junkM);
  nargin_val=old_nargin; 
  return(x_M);
}

M<double> three(M<double> a) {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  three(a, junkM, junkM);
  nargin_val=old_nargin; 
  return(x_M);
}

M<double> three(M<double> a, M<double> b) {
  double old_nargin=nargin_val; nargin_val=2.0; nargin_set=1;
  three(a, b, junkM);
  nargin_val=old_nargin; 
  return(x_M);
}

M<double> three(M<double> a, M<double> b, M<double> c) {
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=3.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=0.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(a,"a");
  argname(b,"b");
  argname(c,"c");
  // Fewer than three inputs leave c as junkM, so it is replaced with 0, and three(1,2) then shows
  // 3.
  if (istrue(nargin()<3.0)) {
    c=0.0;
  }
  disp(rd(a,"'a' undefined near line 5, column 6")+rd(b,"'b' undefined near line 5, column 8")\
    +rd(c,"'c' undefined near line 5, column 10"));
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(x_M);
}

