// MAT-file and ASCII file I/O of M values, as Octave's save and load write and
// read them.
//
// mat_write writes MAT level 5, uncompressed, little-endian, byte for byte as
// Octave's `save -v6` does: doubles (real and complex), char (one-row values as
// utf16, others as utf8), logicals, real sparse matrices, cells and structs,
// the global flag.
// mat_compress then gives a file that save wrote the form of `save -v7` (its
// variables as compressed elements) or of `save -z` (the whole file gzipped).
// mat_read reads level 5 files (either byte order, compressed elements included)
// and level 4 files, gzipped or not; every numeric class and storage type becomes double, int
// and single classes included; a 1x0 string stored as utf16 comes back 0x0, as
// Octave reads it; real sparse arrays come back sparse. Complex sparse arrays,
// objects, arrays of more than two dimensions and version 7.3 (HDF5) files end
// in rt_error, as do damaged files ("load:
// trouble reading binary file '...'"). Variables come back in file order under
// the names stored in the file (Octave does not rename them). Files in Octave's
// own text format (its default `save` format) are read too: numbers, strings,
// logicals, cells, structs, real sparse matrices, ranges (flagged `range` when not integer) and
// int and single values as doubles. A file in none of these formats that
// holds a numeric text matrix is read as ascii_read reads it, as
// one variable named by ascii_varname; anything else is "load: unable to
// determine file format of '...'".
//
// ascii_write and ascii_read follow `save -ascii` and `load -ascii`: one text
// line per row, each element " %.8e"; the imaginary part is dropped with
// Octave's warning; cells and structs are skipped with a warning. ascii_read
// takes numbers separated by blanks, tabs or commas; "%" and "#" start comments;
// blank lines are skipped; all rows must have the same number of columns.
// ascii_varname gives the name `load -ascii` binds the value to.
#pragma once
#include <string>
#include <vector>

#include "base/mvalue.h"

namespace zl {

struct named_value {
  std::string name;
  mvalue value;
  bool global = false;
};

void mat_write(const std::string& path, const std::vector<named_value>& vars);
void mat_compress(const std::string& path, bool gzip);
// numeric_text, when given, tells whether the file was a text matrix of numbers.
std::vector<named_value> mat_read(const std::string& path, bool* numeric_text = nullptr);

// Options of `save -ascii`: -double writes " %.16e", -tabs separates with tabs.
struct ascii_options {
  bool dbl = false;
  bool tabs = false;
};

// One value; the warnings name it after the file, as ascii_varname does.
void ascii_write(const std::string& path, const mvalue& v, const ascii_options& opt = {});
// Several variables, one after the other in one file, as `save -ascii f a b`.
void ascii_write(const std::string& path, const std::vector<named_value>& vars,
                 const ascii_options& opt = {});
mvalue ascii_read(const std::string& path);

// "dir/my-data.txt" -> "my_data", "2nd.txt" -> "X2nd": the file name without
// directory and last extension, non-word characters made "_", and an "X" in
// front unless it starts with a letter.
std::string ascii_varname(const std::string& path);

}  // namespace zl
