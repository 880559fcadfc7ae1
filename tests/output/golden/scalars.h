/*
 * Declares scalars with no input and with one double, both returning double.
 */
#ifndef __scalars_h
#define __scalars_h

double scalars();
double scalars(double n);

#endif // __scalars_h

