/*
 * Declares faraway with no input and with one input x.
 */
#ifndef __faraway_h
#define __faraway_h

M<double> faraway();
M<double> faraway(M<double> x);

#endif // __faraway_h

