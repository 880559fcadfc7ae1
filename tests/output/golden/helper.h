/*
 * Include guard and declarations of the helper overloads with zero and one inputs.
 */
#ifndef __helper_h
#define __helper_h

M<double> helper();
M<double> helper(M<double> x);

#endif // __helper_h

