#ifndef __setup_h
#define __setup_h

#include "setup.h"


#endif // __setup_h

