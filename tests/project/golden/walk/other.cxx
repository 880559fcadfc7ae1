/*
 * Defines both overloads of other. The no-argument form sets nargin_val to zero, raises nargin_set
 * and forwards junkM to the one-argument form, then restores the caller's value. The one-argument
 * form saves nargin and nargout and runs the shared setup script inline, which defines offset. It
 * then stores secret of x plus offset plus faraway of x in y.
 */
#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

#include "other.h"
#include "faraway.h"
#include "setup.h"
#include "secret.h"

M<double> other() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  M<double> ret1a;
  ret1a=other(junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

M<double> other(M<double> x) {
  M<double> y("y",0,0); 
  // nargin_set and nargout_set are one-shot flags: when a wrapper such as other() has already
  // chosen nargin_val, the default of 1 is skipped. Both flags are cleared before any nested call,
  // so the next callee falls back to its own default.
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(x,"x");
  // The shared script again, a private function and the function of the user path.
  #include "setup.cxx"
  y=secret(rd(x,"'x' undefined near line 4, column 12"))+offset+faraway(\
    rd(x,"'x' undefined near line 4, column 34"));
  output_check(y,1,"'y' undefined near line 1, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(y);
}

