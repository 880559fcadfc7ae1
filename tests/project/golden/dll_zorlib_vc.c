// zorvex: matrix access functions and translated M functions 

// Matrix access functions 

void     _stdcall zvInitM();
// The same matrix access entry points as the plain listing, each declared with the _stdcall
// calling convention.
void     _stdcall zvExitM();
void*    _stdcall zvCreateDoubleMatrix(int rows, int cols, int isc);
void     _stdcall zvDestroyMatrix(void* x);
// Element access by row and column, with the value passed through an m_type pointer in both the
// reading and the writing forms.
void     _stdcall zvGetR(void* x, int row, int col, m_type* y);
void     _stdcall zvGetI(void* x, int row, int col, m_type* y);
void     _stdcall zvSetR(void* x, int row, int col, m_type* y);
void     _stdcall zvSetI(void* x, int row, int col, m_type* y);
int      _stdcall zvGetM(void* x);
int      _stdcall zvGetN(void* x);
int      _stdcall zvGetNumberOfDimensions(void* x);
int      _stdcall zvIsString(void* x);
int      _stdcall zvIsChar(void* x);
int      _stdcall zvIsComplex(void* x);
void     _stdcall zvSetString(void* x);

// ZorLIB functions 


