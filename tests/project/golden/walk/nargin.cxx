/*
 * Translated dispatcher nargin, which maps a function name to its input count. main gives 0, and
 * helper, other, faraway and secret give 1. Any other name raises an error asking for a dummy
 * call. Only the full one-input form exists, and it registers a handle at static initialization.
 */
#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

#include "nargin.h"

M<double> nargin(M<double> fun) {
  M<double> y("y",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(fun,"fun");
  mswitch (fun) {
    beginmswitch
    mcase (TM("main")) {
      y=0.0;
      break;
    }
    mcase (TM("helper")) {
      y=1.0;
      break;
    }
    mcase (TM("other")) {
      y=1.0;
      break;
    }
    mcase (TM("faraway")) {
      y=1.0;
      break;
    }
    mcase (TM("secret")) {
      y=1.0;
      break;
    }
    otherwise {
      error((CL(BR(rd(fun,"'fun' undefined near line 14, column 12"),TM(\
        ".m was not compiled. Add a dummy call to it.")))));
      break;
    }
  } endmswitch;
  output_check(y,1,"'y' undefined near line 1, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(y);
}

static const bool zv_nargin_registered = zl::register_handle(ZV_FN(nargin,\
  "nargin",1,-1,true));
