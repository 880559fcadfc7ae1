/*
 * Declares three for zero to three inputs, each returning M<double>.
 */
#ifndef __three_h
#define __three_h

M<double> three();
M<double> three(M<double> a);
M<double> three(M<double> a, M<double> b);
M<double> three(M<double> a, M<double> b, M<double> c);

#endif // __three_h

