/*
 * Translated function scalars over plain doubles. The no-input form sets nargin to 0 and forwards
 * junkM. The full form returns 0 for n below 1 and n+1 otherwise, so scalars(0.5) is 0 and
 * scalars(2) is 3.
 */
#undef ZRLIB
#define ZRLIB 7
#include "zorlib.h"

#include "scalars.h"

double scalars() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  double ret1a;
  ret1a=scalars(junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

double scalars(double n) {
  double r; 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(n,"n");
  // A directive before the header types the arguments.
  if (istrue(n<1.0)) {
    r=0.0;
  } else {
    r=n+1.0;
  }
  output_check(r,1,"'r' undefined near line 2, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(r);
}

