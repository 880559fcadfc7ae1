/*
 * Prototypes for twofun: one-output forms for none, x, or x with varargin return a, and i_o_t
 * forms write a and b.
 */
#ifndef __twofun_h
#define __twofun_h

M<double> twofun();
M<double> twofun(M<double> x);
M<double> twofun(M<double> x, M< M<double> > varargin);
M<double> twofun(i_o_t, Mr<double> a__o, Mr<double> b__o);
M<double> twofun(M<double> x, i_o_t, Mr<double> a__o, Mr<double> b__o);
M<double> twofun(M<double> x, M< M<double> > varargin, i_o_t, Mr<double> a__o, Mr<double> b__o);

#endif // __twofun_h

