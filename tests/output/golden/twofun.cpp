/*
 * Translated function twofun with input x, a varargin list and two outputs, followed by its
 * subfunction helper in the same unit. The short forms fix nargin_val to the number of arguments
 * they received, so a varargin form reports 2 whatever the list length. They route to the full
 * form with junkM and the i_o tag. The full form gives a = helper(x) = 2*x and b = the element
 * count of varargin, and shows a only when more than one input was given.
 */
#undef ZRLIB
#define ZRLIB 7
#include "zorlib.h"

#include "helper.h"
#include "twofun.h"

M<double> twofun() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> a__o("a",0,0); ;
  twofun(junkM, junkM, i_o, a__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(a__o);
}

M<double> twofun(M<double> x) {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> a__o("a",0,0); ;
  twofun(x, junkM, i_o, a__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(a__o);
}

M<double> twofun(M<double> x, M< M<double> > varargin) {
  double old_nargin=nargin_val; nargin_val=2.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> a__o("a",0,0); ;
  twofun(x, varargin, i_o, a__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(a__o);
}

M<double> twofun(i_o_t, Mr<double> a__o, Mr<double> b__o) {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0; nargout_set=1;
  twofun(junkM, junkM, i_o, a__o, b__o);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

// Two-output form with x only: it passes junkM for varargin and gets a and b back through the
// references.
M<double> twofun(M<double> x, i_o_t, Mr<double> a__o, Mr<double> b__o) \
  {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0; nargout_set=1;
  twofun(x, junkM, i_o, a__o, b__o);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> twofun(M<double> x, M< M<double> > varargin, i_o_t, Mr<double> \
  a__o, Mr<double> b__o) {
  M<double> a("a",0,0); M<double> b("b",0,0); 
  // Without a wrapper the count is x plus each varargin element, so a list of three gives 4.
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1+varargin.size(\
    );
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(x,"x");
  argname(varargin,"varargin");
  // two results
  a=helper(rd(x,"'x' undefined near line 3, column 12"));
  b=numel(rd(varargin,"'varargin' undefined near line 4, column 11"));
  // More than one input means varargin was supplied, so twofun(5, list) shows 10.
  if (istrue(nargin()>1.0)) {
    disp(a);
  }
  output_check(a,1,"'a' undefined near line 1, column 11");
  output_check(b,2,"'b' undefined near line 1, column 13");
  nargin_val=old_nargin; nargout_val=old_nargout;
  a__o=a; b__o=b; return(x_M);
}

#include "helper.h"

M<double> helper() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  M<double> ret1a;
  ret1a=helper(junkM);
  nargin_val=old_nargin;
  return(ret1a);
}

// helper doubles its input, so helper(5) is 10. Its no-input form above forwards junkM and leaves
// nargout untouched.
M<double> helper(M<double> x) {
  M<double> y("y",0,0); 
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(x,"x");
  y=rd(x,"'x' undefined near line 10, column 5")*2.0;
  output_check(y,1,"'y' undefined near line 9, column 10");
  nargin_val=old_nargin; nargout_val=old_nargout;
  return(y);
}

