/*
 * Declares sub, which takes and returns an M<double>, behind an include guard.
 */
#ifndef __sub_h
#define __sub_h

M<double> sub(M<double> x);

#endif // __sub_h

