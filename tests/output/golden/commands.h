/*
 * Include guard and declarations of both commands overloads.
 */
#ifndef __commands_h
#define __commands_h

M<double> commands();
M<double> commands(M<double> x);

#endif // __commands_h

