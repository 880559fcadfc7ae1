/*
 * Prototypes for pair: one-output forms return s, and forms taking i_o_t write s and d through
 * references.
 */
#ifndef __pair_h
#define __pair_h

M<double> pair();
M<double> pair(M<double> a);
M<double> pair(M<double> a, M<double> b);
M<double> pair(i_o_t, Mr<double> s__o, Mr<double> d__o);
M<double> pair(M<double> a, i_o_t, Mr<double> s__o, Mr<double> d__o);
M<double> pair(M<double> a, M<double> b, i_o_t, Mr<double> s__o, Mr<double> d__o);

#endif // __pair_h

