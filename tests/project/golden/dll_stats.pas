{ zorvex: matrix access functions and translated M functions }

unit stats;
interface

{$IFDEF FPC}{$LINKLIB c}{$ENDIF}

{ Matrix access functions }

procedure zvInitM; cdecl; external 'libstats.so' name 'zvInitM';
procedure zvExitM; cdecl; external 'libstats.so' name 'zvExitM';
function  zvCreateDoubleMatrix(rows: LongInt; cols: LongInt; isc: LongInt): NativeInt; cdecl; external 'libstats.so' name 'zvCreateDoubleMatrix';
procedure zvDestroyMatrix(x: NativeInt); cdecl; external 'libstats.so' name 'zvDestroyMatrix';
procedure zvGetR(x: NativeInt; row: LongInt; col: LongInt; var y : Double); cdecl; external 'libstats.so' name 'zvGetR';
procedure zvGetI(x: NativeInt; row: LongInt; col: LongInt; var y : Double); cdecl; external 'libstats.so' name 'zvGetI';
procedure zvSetR(x: NativeInt; row: LongInt; col: LongInt; var y : Double); cdecl; external 'libstats.so' name 'zvSetR';
procedure zvSetI(x: NativeInt; row: LongInt; col: LongInt; var y : Double); cdecl; external 'libstats.so' name 'zvSetI';
function  zvGetM(x: NativeInt): LongInt; cdecl; external 'libstats.so' name 'zvGetM';
function  zvGetN(x: NativeInt): LongInt; cdecl; external 'libstats.so' name 'zvGetN';
function  zvGetNumberOfDimensions(x: NativeInt): LongInt; cdecl; external 'libstats.so' name 'zvGetNumberOfDimensions';
function  zvIsString(x: NativeInt): LongInt; cdecl; external 'libstats.so' name 'zvIsString';
function  zvIsChar(x: NativeInt): LongInt; cdecl; external 'libstats.so' name 'zvIsChar';
function  zvIsComplex(x: NativeInt): LongInt; cdecl; external 'libstats.so' name 'zvIsComplex';
procedure zvSetString(x: NativeInt); cdecl; external 'libstats.so' name 'zvSetString';

{ ZorLIB functions }

procedure stats_1_1(x: NativeInt; var retvar : NativeInt); cdecl; external 'libstats.so' name 'stats_1_1';
procedure stats_2_1(x: NativeInt; w: NativeInt; var retvar : NativeInt); cdecl; external 'libstats.so' name 'stats_2_1';
procedure stats_2_2(x: NativeInt; w: NativeInt; var m__o : NativeInt; var s__o : NativeInt); cdecl; external 'libstats.so' name 'stats_2_2';
procedure noargs_0_1(var retvar : NativeInt); cdecl; external 'libstats.so' name 'noargs_0_1';


implementation
end.

