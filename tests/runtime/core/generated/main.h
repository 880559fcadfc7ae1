#ifndef __main_h
#define __main_h

#include "stats.h"

#endif // __main_h

