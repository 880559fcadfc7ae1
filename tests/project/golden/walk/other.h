/*
 * Declares the two overloads of other, with and without an argument.
 */
#ifndef __other_h
#define __other_h

M<double> other();
M<double> other(M<double> x);

#endif // __other_h

