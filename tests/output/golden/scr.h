#ifndef __scr_h
#define __scr_h

#include "scr.h"


#endif // __scr_h

