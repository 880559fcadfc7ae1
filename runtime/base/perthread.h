// The state of a running call (nargin and nargout, the named variables, the error
// funnel, the stack bound, the random generator) is one per thread in the
// multithreaded library: zorvex -build:mt compiles it with _ZORVEX_MT=1 and writes
// zorlib_mt.h into the root directory, so that generated code sees the same
// declarations. A host may then run translated functions in several threads at once.
#pragma once
#if __has_include("zorlib_mt.h")
#include "zorlib_mt.h"
#endif
#if defined(_ZORVEX_MT) && _ZORVEX_MT
#define ZV_PER_THREAD thread_local
#else
#define ZV_PER_THREAD
#endif
