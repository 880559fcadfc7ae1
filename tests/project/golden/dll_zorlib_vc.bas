' zorvex: matrix access functions and translated M functions 

' Matrix access functions 

Declare Sub      zvInitM Lib "zorlib.dll" Alias "_zvInitM@0" ()
Declare Sub      zvExitM Lib "zorlib.dll" Alias "_zvExitM@0" ()
Declare Function zvCreateDoubleMatrix Lib "zorlib.dll" Alias "_zvCreateDoubleMatrix@12" (ByVal rows As Long, ByVal cols As Long, ByVal isc As Long) As Long
Declare Sub      zvDestroyMatrix Lib "zorlib.dll" Alias "_zvDestroyMatrix@4" (ByVal x As Long)
Declare Sub      zvGetR Lib "zorlib.dll" Alias "_zvGetR@16" (ByVal x As Long, ByVal row As Long, ByVal col As Long, ByRef y As Double)
Declare Sub      zvGetI Lib "zorlib.dll" Alias "_zvGetI@16" (ByVal x As Long, ByVal row As Long, ByVal col As Long, ByRef y As Double)
Declare Sub      zvSetR Lib "zorlib.dll" Alias "_zvSetR@16" (ByVal x As Long, ByVal row As Long, ByVal col As Long, ByRef y As Double)
Declare Sub      zvSetI Lib "zorlib.dll" Alias "_zvSetI@16" (ByVal x As Long, ByVal row As Long, ByVal col As Long, ByRef y As Double)
Declare Function zvGetM Lib "zorlib.dll" Alias "_zvGetM@4" (ByVal x As Long) As Long
Declare Function zvGetN Lib "zorlib.dll" Alias "_zvGetN@4" (ByVal x As Long) As Long
Declare Function zvGetNumberOfDimensions Lib "zorlib.dll" Alias "_zvGetNumberOfDimensions@4" (ByVal x As Long) As Long
Declare Function zvIsString Lib "zorlib.dll" Alias "_zvIsString@4" (ByVal x As Long) As Long
Declare Function zvIsChar Lib "zorlib.dll" Alias "_zvIsChar@4" (ByVal x As Long) As Long
Declare Function zvIsComplex Lib "zorlib.dll" Alias "_zvIsComplex@4" (ByVal x As Long) As Long
Declare Sub      zvSetString Lib "zorlib.dll" Alias "_zvSetString@4" (ByVal x As Long)

' ZorLIB functions 


