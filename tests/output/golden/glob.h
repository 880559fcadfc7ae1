/*
 * Include guard and declarations of the glob overloads with zero and one inputs.
 */
#ifndef __glob_h
#define __glob_h

M<double> glob();
M<double> glob(M<double> n);

#endif // __glob_h

