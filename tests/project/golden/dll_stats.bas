' zorvex: matrix access functions and translated M functions 

' Matrix access functions 

Declare Sub      zvInitM Lib "libstats.so" Alias "zvInitM" ()
Declare Sub      zvExitM Lib "libstats.so" Alias "zvExitM" ()
Declare Function zvCreateDoubleMatrix Lib "libstats.so" Alias "zvCreateDoubleMatrix" (ByVal rows As Long, ByVal cols As Long, ByVal isc As Long) As LongPtr
Declare Sub      zvDestroyMatrix Lib "libstats.so" Alias "zvDestroyMatrix" (ByVal x As LongPtr)
Declare Sub      zvGetR Lib "libstats.so" Alias "zvGetR" (ByVal x As LongPtr, ByVal row As Long, ByVal col As Long, ByRef y As Double)
Declare Sub      zvGetI Lib "libstats.so" Alias "zvGetI" (ByVal x As LongPtr, ByVal row As Long, ByVal col As Long, ByRef y As Double)
Declare Sub      zvSetR Lib "libstats.so" Alias "zvSetR" (ByVal x As LongPtr, ByVal row As Long, ByVal col As Long, ByRef y As Double)
Declare Sub      zvSetI Lib "libstats.so" Alias "zvSetI" (ByVal x As LongPtr, ByVal row As Long, ByVal col As Long, ByRef y As Double)
Declare Function zvGetM Lib "libstats.so" Alias "zvGetM" (ByVal x As LongPtr) As Long
Declare Function zvGetN Lib "libstats.so" Alias "zvGetN" (ByVal x As LongPtr) As Long
Declare Function zvGetNumberOfDimensions Lib "libstats.so" Alias "zvGetNumberOfDimensions" (ByVal x As LongPtr) As Long
Declare Function zvIsString Lib "libstats.so" Alias "zvIsString" (ByVal x As LongPtr) As Long
Declare Function zvIsChar Lib "libstats.so" Alias "zvIsChar" (ByVal x As LongPtr) As Long
Declare Function zvIsComplex Lib "libstats.so" Alias "zvIsComplex" (ByVal x As LongPtr) As Long
Declare Sub      zvSetString Lib "libstats.so" Alias "zvSetString" (ByVal x As LongPtr)

' ZorLIB functions 

Declare Sub      stats_1_1 Lib "libstats.so" Alias "stats_1_1" (ByVal x As LongPtr, ByRef retvar As LongPtr)
Declare Sub      stats_2_1 Lib "libstats.so" Alias "stats_2_1" (ByVal x As LongPtr, ByVal w As LongPtr, ByRef retvar As LongPtr)
Declare Sub      stats_2_2 Lib "libstats.so" Alias "stats_2_2" (ByVal x As LongPtr, ByVal w As LongPtr, ByRef m__o As LongPtr, ByRef s__o As LongPtr)
Declare Sub      noargs_0_1 Lib "libstats.so" Alias "noargs_0_1" (ByRef retvar As LongPtr)

