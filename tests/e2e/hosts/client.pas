{ Calls the translated scaled through the library's Delphi declarations. }
program client;
uses scaled;

function matrix(rows, cols, isc: LongInt; const re, im: array of Double): NativeInt;
var i, j: LongInt; v: Double;
begin
  matrix := zvCreateDoubleMatrix(rows, cols, isc);
  for j := 0 to cols - 1 do
    for i := 0 to rows - 1 do
    begin
      v := re[i + j * rows];
      zvSetR(matrix, i + 1, j + 1, v);
      if isc <> 0 then
      begin
        v := im[i + j * rows];
        zvSetI(matrix, i + 1, j + 1, v);
      end;
    end;
end;

{ Rows and columns, then every element (with its imaginary part when complex). }
procedure show(x: NativeInt);
var i, j: LongInt; v: Double;
begin
  writeln(zvGetM(x), ' ', zvGetN(x));
  for j := 1 to zvGetN(x) do
    for i := 1 to zvGetM(x) do
    begin
      zvGetR(x, i, j, v);
      write(v:0:6, ' ');
      if zvIsComplex(x) <> 0 then
      begin
        zvGetI(x, i, j, v);
        write(v:0:6, ' ');
      end;
    end;
  writeln;
end;

var x, k, y, n, c, h, yc: NativeInt; norm: Double;
begin
  zvInitM;
  x := matrix(2, 2, 0, [1, 3, 2, 4], []);
  k := matrix(1, 1, 0, [2], []);
  scaled_2_2(x, k, y, n);
  show(y);
  zvGetR(n, 1, 1, norm);
  writeln(norm:0:6, ' ');
  c := matrix(1, 2, 1, [1, 3], [2, -1]);
  h := matrix(1, 1, 0, [0.5], []);
  scaled_2_1(c, h, yc);
  show(yc);
  zvExitM;
end.
