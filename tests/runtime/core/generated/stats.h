/*
 * Include guard around the declaration of stats for the script's includes.
 */
#ifndef __stats_h
#define __stats_h

M<double> stats(M<double> x);

#endif // __stats_h

