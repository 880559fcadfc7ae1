#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

#include "feval.h"
#include "nargin.h"
#include "main.h"
#include "helper.h"
#include "other.h"
#include "faraway.h"

extern M<double> scale; 

M<double> main_() {
  M<double> a("a",0,0); M<double> b("b",0,0); M<double> c("c",0,0); M<double> \
    d("d",0,0); M<double> n("n",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=0.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=0.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  // Main of the walk fixture: calls a function with a subfunction, two callers of
  // one script, a private function, a function found through the user's search path
  // file, and names functions for feval and nargin.
  scale=3.0;
  a=helper(2.0);
  b=other(4.0);
  c=faraway(5.0);
  d=feval(TM("faraway"),(CL(6.0)));
  n=nargin(TM("helper"));
  fprintf((CL(TM("%d %d %d %d %d\\n")),a,b,c,d,n));
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(x_M);
}

