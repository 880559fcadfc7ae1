#ifndef __echoed_h
#define __echoed_h

#include "echoed.h"


#endif // __echoed_h

