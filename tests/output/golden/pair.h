#ifndef __pair_h
#define __pair_h

M<double> pair(M<double> a, M<double> b);
M<double> pair(M<double> a, M<double> b, i_o_t, Mr<double> s__o, Mr<double> d__o);

#endif // __pair_h

