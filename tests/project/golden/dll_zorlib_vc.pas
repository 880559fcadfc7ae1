{ zorvex: matrix access functions and translated M functions }

unit zorlib;
interface

{ Matrix access functions }

procedure zvInitM; stdcall; external 'zorlib.dll' name '_zvInitM@0';
procedure zvExitM; stdcall; external 'zorlib.dll' name '_zvExitM@0';
function  zvCreateDoubleMatrix(rows: LongInt; cols: LongInt; isc: LongInt): LongInt; stdcall; external 'zorlib.dll' name '_zvCreateDoubleMatrix@12';
procedure zvDestroyMatrix(x: LongInt); stdcall; external 'zorlib.dll' name '_zvDestroyMatrix@4';
procedure zvGetR(x: LongInt; row: LongInt; col: LongInt; var y : Double); stdcall; external 'zorlib.dll' name '_zvGetR@16';
procedure zvGetI(x: LongInt; row: LongInt; col: LongInt; var y : Double); stdcall; external 'zorlib.dll' name '_zvGetI@16';
procedure zvSetR(x: LongInt; row: LongInt; col: LongInt; var y : Double); stdcall; external 'zorlib.dll' name '_zvSetR@16';
procedure zvSetI(x: LongInt; row: LongInt; col: LongInt; var y : Double); stdcall; external 'zorlib.dll' name '_zvSetI@16';
function  zvGetM(x: LongInt): LongInt; stdcall; external 'zorlib.dll' name '_zvGetM@4';
function  zvGetN(x: LongInt): LongInt; stdcall; external 'zorlib.dll' name '_zvGetN@4';
function  zvGetNumberOfDimensions(x: LongInt): LongInt; stdcall; external 'zorlib.dll' name '_zvGetNumberOfDimensions@4';
function  zvIsString(x: LongInt): LongInt; stdcall; external 'zorlib.dll' name '_zvIsString@4';
function  zvIsChar(x: LongInt): LongInt; stdcall; external 'zorlib.dll' name '_zvIsChar@4';
function  zvIsComplex(x: LongInt): LongInt; stdcall; external 'zorlib.dll' name '_zvIsComplex@4';
procedure zvSetString(x: LongInt); stdcall; external 'zorlib.dll' name '_zvSetString@4';

{ ZorLIB functions }



implementation
end.

