/*
 * Defines stats, the mean of x summed in a loop; it saves nargin and nargout, sets each to 1 when
 * unset, and restores both before returning.
 */
#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

M<double> stats(M<double> x) {
M<double> r("r",0,0); M<double> n("n",0,0); M<double> s("s",0,0); M<double> k("k",0,0); M<double> k_stats_v0("k_stats_v0",0,0); 
double old_nargin=nargin_val; if (!nargin_set) nargin_val=1.0;
double old_nargout=nargout_val; if (!nargout_set) nargout_val=1.0;
nargin_set=0; nargout_set=0;
// mean of x by a loop
n=length(x);
s=0.0;
k_stats_v0=colon(1.0,1.0,n); int k_stats_i0;
for (k_stats_i0=1;k_stats_i0<=forsize(k_stats_v0);k_stats_i0++) {
forelem(k,k_stats_v0,k_stats_i0);
s=s+x(k);
}
r=s/n;
nargin_val=old_nargin; nargout_val=old_nargout;
return(r);
}

