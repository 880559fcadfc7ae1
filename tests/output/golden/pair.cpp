/*
 * Translated M function pair, giving the sum and the difference of two inputs. Each short overload
 * saves nargin_val and nargout_val and sets the input count it was given. It sets the output count
 * only if no caller has fixed it. It then calls the full overload with junkM in unused slots and
 * the i_o tag before the output references, and restores both counts afterwards. The full overload
 * holds the body and writes its results through the references, so pair(3,1) gives s=4 while d
 * goes into junkM.
 */
#undef ZRLIB
#define ZRLIB 7
#include "zorlib.h"

#include "pair.h"

M<double> pair() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  // nargout_val is set only when nargout_set is clear, so an output count fixed by the caller
  // passes through. Otherwise the full overload sees 1 rather than its default of 2.
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> s__o("s",0,0); ;
  pair(junkM, junkM, i_o, s__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(s__o);
}

M<double> pair(M<double> a) {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> s__o("s",0,0); ;
  pair(a, junkM, i_o, s__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(s__o);
}

M<double> pair(M<double> a, M<double> b) {
  double old_nargin=nargin_val; nargin_val=2.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> s__o("s",0,0); ;
  pair(a, b, i_o, s__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(s__o);
}

M<double> pair(i_o_t, Mr<double> s__o, Mr<double> d__o) {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0; nargout_set=1;
  pair(junkM, junkM, i_o, s__o, d__o);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> pair(M<double> a, i_o_t, Mr<double> s__o, Mr<double> d__o) {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0; nargout_set=1;
  pair(a, junkM, i_o, s__o, d__o);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> pair(M<double> a, M<double> b, i_o_t, Mr<double> s__o, Mr<double> \
  d__o) {
  M<double> s("s",0,0); M<double> d("d",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=2.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0;
  // Clearing both flags here means functions called from this body fall back to their own defaults
  // unless their wrappers set them.
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(a,"a");
  argname(b,"b");
  s=rd(a,"'a' undefined near line 2, column 5")+rd(b,"'b' undefined near line 2, column 9")\
    ;
  d=a-b;
  output_check(s,1,"'s' undefined near line 1, column 11");
  output_check(d,2,"'d' undefined near line 1, column 13");
  nargin_val=old_nargin; nargout_val=old_nargout;
  s__o=s; d__o=d; return(x_M);
}

