// zorvex: matrix access functions and translated M functions 

// Matrix access functions 

void     zvInitM();
// Matrix access uses void* handles, and element reads and writes pass a row, a column and an
// m_type pointer.
void     zvExitM();
void*    zvCreateDoubleMatrix(int rows, int cols, int isc);
void     zvDestroyMatrix(void* x);
void     zvGetR(void* x, int row, int col, m_type* y);
void     zvGetI(void* x, int row, int col, m_type* y);
void     zvSetR(void* x, int row, int col, m_type* y);
void     zvSetI(void* x, int row, int col, m_type* y);
int      zvGetM(void* x);
int      zvGetN(void* x);
int      zvGetNumberOfDimensions(void* x);
int      zvIsString(void* x);
int      zvIsChar(void* x);
int      zvIsComplex(void* x);
void     zvSetString(void* x);

// ZorLIB functions 

void     stats_1_1(void* x, void** retvar);
// Translated functions are named by their input and output counts. stats_2_2 takes x and w and
// returns two results through void** slots, and stats_2_1 returns one through retvar.
void     stats_2_1(void* x, void* w, void** retvar);
void     stats_2_2(void* x, void* w, void** m__o, void** s__o);
void     noargs_0_1(void** retvar);

