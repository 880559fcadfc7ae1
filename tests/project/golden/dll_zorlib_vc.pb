// zorvex: matrix access functions and translated M functions 

// Matrix access functions 

subroutine      zvInitM library "zorlib.dll";
subroutine      zvExitM library "zorlib.dll";
function long zvCreateDoubleMatrix(long rows, long cols, long isc) library "zorlib.dll";
subroutine      zvDestroyMatrix(long x) library "zorlib.dll";
subroutine      zvGetR(long x, long row, long col, ref double y) library "zorlib.dll";
subroutine      zvGetI(long x, long row, long col, ref double y) library "zorlib.dll";
subroutine      zvSetR(long x, long row, long col, ref double y) library "zorlib.dll";
subroutine      zvSetI(long x, long row, long col, ref double y) library "zorlib.dll";
function long zvGetM(long x) library "zorlib.dll";
function long zvGetN(long x) library "zorlib.dll";
function long zvGetNumberOfDimensions(long x) library "zorlib.dll";
function long zvIsString(long x) library "zorlib.dll";
function long zvIsChar(long x) library "zorlib.dll";
function long zvIsComplex(long x) library "zorlib.dll";
subroutine      zvSetString(long x) library "zorlib.dll";

// ZorLIB functions 


