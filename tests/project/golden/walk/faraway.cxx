/*
 * Translated function faraway, returning x minus 1, so faraway(5) is 4. The no-input form sets
 * nargin to 0 and forwards junkM. The full form defaults both counts to 1 when no caller has set
 * them.
 */
#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

#include "faraway.h"

M<double> faraway() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  M<double> ret1a;
  ret1a=faraway(junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

M<double> faraway(M<double> x) {
  M<double> y("y",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(x,"x");
  y=rd(x,"'x' undefined near line 2, column 5")-1.0;
  output_check(y,1,"'y' undefined near line 1, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(y);
}

