// zorvex: matrix access functions and translated M functions 

// Matrix access functions 

subroutine      zvInitM library "libstats.so";
subroutine      zvExitM library "libstats.so";
function longptr zvCreateDoubleMatrix(long rows, long cols, long isc) library "libstats.so";
subroutine      zvDestroyMatrix(longptr x) library "libstats.so";
subroutine      zvGetR(longptr x, long row, long col, ref double y) library "libstats.so";
subroutine      zvGetI(longptr x, long row, long col, ref double y) library "libstats.so";
subroutine      zvSetR(longptr x, long row, long col, ref double y) library "libstats.so";
subroutine      zvSetI(longptr x, long row, long col, ref double y) library "libstats.so";
function long zvGetM(longptr x) library "libstats.so";
function long zvGetN(longptr x) library "libstats.so";
function long zvGetNumberOfDimensions(longptr x) library "libstats.so";
function long zvIsString(longptr x) library "libstats.so";
function long zvIsChar(longptr x) library "libstats.so";
function long zvIsComplex(longptr x) library "libstats.so";
subroutine      zvSetString(longptr x) library "libstats.so";

// ZorLIB functions 

subroutine      stats_1_1(longptr x, ref longptr retvar) library "libstats.so";
subroutine      stats_2_1(longptr x, longptr w, ref longptr retvar) library "libstats.so";
subroutine      stats_2_2(longptr x, longptr w, ref longptr m__o, ref longptr s__o) library "libstats.so";
subroutine      noargs_0_1(ref longptr retvar) library "libstats.so";

