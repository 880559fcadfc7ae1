/*
 * Translated function helper with its subfunction helper__sub, both with a no-input form that
 * forwards junkM. helper reads the global scale, defined in g_main.cxx. It runs the script setup
 * by including that script's text inside its body, so the script's statements share helper's
 * locals.
 */
#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

#include "helper.h"
#include "helper__sub.h"
#include "setup.h"

extern M<double> scale; 

M<double> helper() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  M<double> ret1a;
  ret1a=helper(junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

M<double> helper(M<double> x) {
  M<double> y("y",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(x,"x");
  // Its subfunction, the shared script and the global.
  #include "setup.cxx"
  // With scale at 3, as main sets it, helper(2) is helper__sub(2)*3 plus offset, that is 9 plus
  // offset.
  y=helper__sub(rd(x,"'x' undefined near line 5, column 9"))*scale+offset;
  output_check(y,1,"'y' undefined near line 1, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(y);
}

#include "helper__sub.h"

M<double> helper__sub() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  M<double> ret1a;
  ret1a=helper__sub(junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

M<double> helper__sub(M<double> x) {
  M<double> z("z",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(x,"x");
  // helper__sub adds 1, so helper__sub(2) is 3.
  z=rd(x,"'x' undefined near line 8, column 5")+1.0;
  output_check(z,1,"'z' undefined near line 7, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(z);
}

