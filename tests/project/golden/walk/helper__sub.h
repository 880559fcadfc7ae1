/*
 * Declares helper__sub with no input and with one input x.
 */
#ifndef __helper__sub_h
#define __helper__sub_h

M<double> helper__sub();
M<double> helper__sub(M<double> x);

#endif // __helper__sub_h

