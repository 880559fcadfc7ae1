/*
 * Declares main_, the translated main, named apart from the C++ int main that calls it.
 */
#ifndef __main_h
#define __main_h

M<double> main_();

#endif // __main_h

