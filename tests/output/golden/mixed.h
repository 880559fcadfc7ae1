/*
 * Declares mixed with no input, one input x, and inputs x and n.
 */
#ifndef __mixed_h
#define __mixed_h

M<double> mixed();
M<double> mixed(M<double> x);
M<double> mixed(M<double> x, M<double> n);

#endif // __mixed_h

