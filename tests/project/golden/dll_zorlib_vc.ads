-- zorvex: matrix access functions and translated M functions 

package zorlib is

-- Matrix access functions 

procedure zvInitM;
pragma Import (DLL_Stdcall, zvInitM, "zvInitM");
procedure zvExitM;
pragma Import (DLL_Stdcall, zvExitM, "zvExitM");
function zvCreateDoubleMatrix(rows: in Integer; cols: in Integer; isc: in Integer) return Integer;
pragma Import (DLL_Stdcall, zvCreateDoubleMatrix, "zvCreateDoubleMatrix");
procedure zvDestroyMatrix(x: in Integer);
pragma Import (DLL_Stdcall, zvDestroyMatrix, "zvDestroyMatrix");
procedure zvGetR(x: in Integer; row: in Integer; col: in Integer; y : in out Long_Float);
pragma Import (DLL_Stdcall, zvGetR, "zvGetR");
procedure zvGetI(x: in Integer; row: in Integer; col: in Integer; y : in out Long_Float);
pragma Import (DLL_Stdcall, zvGetI, "zvGetI");
procedure zvSetR(x: in Integer; row: in Integer; col: in Integer; y : in out Long_Float);
pragma Import (DLL_Stdcall, zvSetR, "zvSetR");
procedure zvSetI(x: in Integer; row: in Integer; col: in Integer; y : in out Long_Float);
pragma Import (DLL_Stdcall, zvSetI, "zvSetI");
function zvGetM(x: in Integer) return Integer;
pragma Import (DLL_Stdcall, zvGetM, "zvGetM");
function zvGetN(x: in Integer) return Integer;
pragma Import (DLL_Stdcall, zvGetN, "zvGetN");
function zvGetNumberOfDimensions(x: in Integer) return Integer;
pragma Import (DLL_Stdcall, zvGetNumberOfDimensions, "zvGetNumberOfDimensions");
function zvIsString(x: in Integer) return Integer;
pragma Import (DLL_Stdcall, zvIsString, "zvIsString");
function zvIsChar(x: in Integer) return Integer;
pragma Import (DLL_Stdcall, zvIsChar, "zvIsChar");
function zvIsComplex(x: in Integer) return Integer;
pragma Import (DLL_Stdcall, zvIsComplex, "zvIsComplex");
procedure zvSetString(x: in Integer);
pragma Import (DLL_Stdcall, zvSetString, "zvSetString");

-- ZorLIB functions 



end zorlib;

