/*
 * Translated dispatcher feval, which calls a compiled function chosen by name with the remaining
 * arguments and returns up to four results. Short forms cover one to four outputs, each with no
 * inputs, with fun alone, or with fun and varargin. Each saves both counts and fixes nargin_val to
 * the arguments it received. It fixes nargout_val to its output count unless a caller already did,
 * and passes junkM for unused slots. The full form switches on fun, fills the outputs of the
 * chosen case, checks each output by position and writes all four back through the references.
 */
#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

#include "feval.h"
#include "helper.h"
#include "faraway.h"

M<double> feval() {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  // One-output forms return y1 directly, using y1__o as a local that the full form writes into.
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> y1__o("y1",0,0); ;
  feval(junkM, junkM, i_o, y1__o, junkM, junkM, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(y1__o);
}

M<double> feval(M<double> fun) {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> y1__o("y1",0,0); ;
  feval(fun, junkM, i_o, y1__o, junkM, junkM, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(y1__o);
}

M<double> feval(M<double> fun, M< M<double> > varargin) {
  double old_nargin=nargin_val; nargin_val=2.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0; nargout_set=1;
  M<double> y1__o("y1",0,0); ;
  feval(fun, varargin, i_o, y1__o, junkM, junkM, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(y1__o);
}

M<double> feval(i_o_t, Mr<double> y1__o, Mr<double> y2__o) {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0; nargout_set=1;
  feval(junkM, junkM, i_o, y1__o, y2__o, junkM, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> feval(M<double> fun, i_o_t, Mr<double> y1__o, Mr<double> y2__o)\
   {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0; nargout_set=1;
  feval(fun, junkM, i_o, y1__o, y2__o, junkM, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> feval(M<double> fun, M< M<double> > varargin, i_o_t, Mr<double> \
  y1__o, Mr<double> y2__o) {
  // Varargin forms fix nargin at 2 whatever the list length.
  double old_nargin=nargin_val; nargin_val=2.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=2.0; nargout_set=1;
  feval(fun, varargin, i_o, y1__o, y2__o, junkM, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> feval(i_o_t, Mr<double> y1__o, Mr<double> y2__o, Mr<double> y3__o)\
   {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=3.0; nargout_set=1;
  feval(junkM, junkM, i_o, y1__o, y2__o, y3__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> feval(M<double> fun, i_o_t, Mr<double> y1__o, Mr<double> y2__o,\
   Mr<double> y3__o) {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=3.0; nargout_set=1;
  feval(fun, junkM, i_o, y1__o, y2__o, y3__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> feval(M<double> fun, M< M<double> > varargin, i_o_t, Mr<double> \
  y1__o, Mr<double> y2__o, Mr<double> y3__o) {
  double old_nargin=nargin_val; nargin_val=2.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=3.0; nargout_set=1;
  feval(fun, varargin, i_o, y1__o, y2__o, y3__o, junkM);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> feval(i_o_t, Mr<double> y1__o, Mr<double> y2__o, Mr<double> y3__o,\
   Mr<double> y4__o) {
  double old_nargin=nargin_val; nargin_val=0.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=4.0; nargout_set=1;
  feval(junkM, junkM, i_o, y1__o, y2__o, y3__o, y4__o);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> feval(M<double> fun, i_o_t, Mr<double> y1__o, Mr<double> y2__o,\
   Mr<double> y3__o, Mr<double> y4__o) {
  double old_nargin=nargin_val; nargin_val=1.0; nargin_set=1;
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=4.0; nargout_set=1;
  feval(fun, junkM, i_o, y1__o, y2__o, y3__o, y4__o);
  nargout_val=old_nargout;
  nargin_val=old_nargin;
  return(x_M);
}

M<double> feval(M<double> fun, M< M<double> > varargin, i_o_t, Mr<double> \
  y1__o, Mr<double> y2__o, Mr<double> y3__o, Mr<double> y4__o) {
  M<double> y1("y1",0,0); M<double> y2("y2",0,0); M<double> y3("y3",0,0)\
    ; M<double> y4("y4",0,0); 
  // Without a wrapper the count is fun plus each varargin element, so a list of two gives 3.
  double old_nargin=nargin_val; if (!nargin_set) nargin_val=1+varargin.size(\
    );
  double old_nargout=nargout_val; if (!nargout_set) nargout_val=4.0;
  nargin_set=0; nargout_set=0;
  zl::call_t zv_call;
  argname(fun,"fun");
  argname(varargin,"varargin");
  // Cases compare fun with each listed name. A nested feval takes the first element of varargin as
  // the new name and the elements from position 2 onward as its arguments, and forwards all four
  // outputs.
  mswitch (fun) {
    beginmswitch
    mcase (TM("feval")) {
      /*[y1,y2,y3,y4]=*/feval(varargin.br(1),varargin(ramp(2,varargin.size(\
        ))),i_o,y1,y2,y3,y4);
      break;
    }
    mcase (TM("faraway")) {
      // Single-output callees fill y1 only, so main's feval of faraway with 6 gives y1 =
      // faraway(6) = 5.
      y1=faraway(varargin.br(1));
      break;
    }
    mcase (TM("helper")) {
      y1=helper(varargin.br(1));
      break;
    }
    // Any other name raises an error built from fun and text asking for a %# call directive.
    otherwise {
      error((CL(BR(rd(fun,"'fun' undefined near line 10, column 12"),TM(\
        ".m was not compiled. Add \"%# call "),rd(fun,"'fun' undefined near line 10, column 53")\
        ,TM("\" to the program.")))));
      break;
    }
  } endmswitch;
  // Each output is checked with its position number, including those the selected case leaves
  // unset.
  output_check(y1,1,"'y1' undefined near line 1, column 11");
  output_check(y2,2,"'y2' undefined near line 1, column 14");
  output_check(y3,3,"'y3' undefined near line 1, column 17");
  output_check(y4,4,"'y4' undefined near line 1, column 20");
  nargin_val=old_nargin; nargout_val=old_nargout;
  y1__o=y1; y2__o=y2; y3__o=y3; y4__o=y4; return(x_M);
}

// The handle registration runs during static initialization, and its result is kept in a
// file-level constant.
static const bool zv_feval_registered = zl::register_handle(ZV_FN(feval,\
  "feval",2,1,true));
