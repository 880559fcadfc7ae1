/*
 * Generated code for commands with an optional input x. The no-input form sets nargin to 0 and
 * calls the one-input form with junkM. That form saves and restores nargin and nargout around its
 * command calls.
 */
#undef ZRLIB
#define ZRLIB 7
#include "zorlib.h"

#include "commands.h"

M<double> commands() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  commands(junkM);
  nargin_val=old_nargin; 
  return(x_M);
}

M<double> commands(M<double> x) {
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=0.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(x,"x");
  hold((CL(TM("on"))));
  format(TM("long"));
  fprintf((CL(TM("%d\\n")),rd(x,"'x' undefined near line 4, column 17")\
    ));
  clear(x);
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(x_M);
}

