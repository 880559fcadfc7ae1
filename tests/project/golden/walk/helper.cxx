#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

#include "helper.h"
#include "helper__sub.h"
#include "setup.h"

extern M<double> scale; 

M<double> helper(M<double> x) {
  M<double> y("y",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  stack_check();
  argname(x,"x");
  // Its subfunction, the shared script and the global.
  #include "setup.cxx"
  y=helper__sub(x)*scale+offset;
  output_check(y,1,"'y' undefined near line 1, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(y);
}

#include "helper__sub.h"

M<double> helper__sub(M<double> x) {
  M<double> z("z",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  stack_check();
  argname(x,"x");
  z=x+1.0;
  output_check(z,1,"'z' undefined near line 7, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(z);
}

