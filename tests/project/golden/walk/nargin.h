/*
 * Declares nargin, which takes and returns an M<double>, behind an include guard.
 */
#ifndef __nargin_h
#define __nargin_h

M<double> nargin(M<double> fun);

#endif // __nargin_h

