/*
 * Declares the two overloads of secret, with and without an argument.
 */
#ifndef __secret_h
#define __secret_h

M<double> secret();
M<double> secret(M<double> x);

#endif // __secret_h

