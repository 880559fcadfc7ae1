-- zorvex: matrix access functions and translated M functions 

with System;
package stats is

-- Matrix access functions 

procedure zvInitM;
pragma Import (C, zvInitM, "zvInitM");
procedure zvExitM;
pragma Import (C, zvExitM, "zvExitM");
function zvCreateDoubleMatrix(rows: in Integer; cols: in Integer; isc: in Integer) return System.Address;
pragma Import (C, zvCreateDoubleMatrix, "zvCreateDoubleMatrix");
procedure zvDestroyMatrix(x: in System.Address);
pragma Import (C, zvDestroyMatrix, "zvDestroyMatrix");
procedure zvGetR(x: in System.Address; row: in Integer; col: in Integer; y : in out Long_Float);
pragma Import (C, zvGetR, "zvGetR");
procedure zvGetI(x: in System.Address; row: in Integer; col: in Integer; y : in out Long_Float);
pragma Import (C, zvGetI, "zvGetI");
procedure zvSetR(x: in System.Address; row: in Integer; col: in Integer; y : in out Long_Float);
pragma Import (C, zvSetR, "zvSetR");
procedure zvSetI(x: in System.Address; row: in Integer; col: in Integer; y : in out Long_Float);
pragma Import (C, zvSetI, "zvSetI");
function zvGetM(x: in System.Address) return Integer;
pragma Import (C, zvGetM, "zvGetM");
function zvGetN(x: in System.Address) return Integer;
pragma Import (C, zvGetN, "zvGetN");
function zvGetNumberOfDimensions(x: in System.Address) return Integer;
pragma Import (C, zvGetNumberOfDimensions, "zvGetNumberOfDimensions");
function zvIsString(x: in System.Address) return Integer;
pragma Import (C, zvIsString, "zvIsString");
function zvIsChar(x: in System.Address) return Integer;
pragma Import (C, zvIsChar, "zvIsChar");
function zvIsComplex(x: in System.Address) return Integer;
pragma Import (C, zvIsComplex, "zvIsComplex");
procedure zvSetString(x: in System.Address);
pragma Import (C, zvSetString, "zvSetString");

-- ZorLIB functions 

procedure stats_1_1(x: in System.Address; retvar : in out System.Address);
pragma Import (C, stats_1_1, "stats_1_1");
procedure stats_2_1(x: in System.Address; w: in System.Address; retvar : in out System.Address);
pragma Import (C, stats_2_1, "stats_2_1");
procedure stats_2_2(x: in System.Address; w: in System.Address; m_o : in out System.Address; s_o : in out System.Address);
pragma Import (C, stats_2_2, "stats_2_2");
procedure noargs_0_1(retvar : in out System.Address);
pragma Import (C, noargs_0_1, "noargs_0_1");


end stats;

