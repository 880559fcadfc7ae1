// Text matrices as Octave's save -ascii writes them and load -ascii reads them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/rterror.h"
#include "matfile/matio.h"

namespace zl {
namespace {

// Octave prints non-finite values by name, without the e-format.
void put_number(std::string& out, double x, const ascii_options& opt) {
  // Forty bytes is ample: the widest "%.16e" text, such as "-1.2345678901234567e+308", takes 24
  // characters.
  char buf[40];
  // Plain printf would spell these "nan" and "inf" in lower case, which is why they are caught
  // before the e-format.
  if (std::isnan(x))
    std::snprintf(buf, sizeof buf, "NaN");
  else if (std::isinf(x))
    std::snprintf(buf, sizeof buf, x < 0 ? "-Inf" : "Inf");
  else
    std::snprintf(buf, sizeof buf, opt.dbl ? "%.16e" : "%.8e", x);
  out += buf;
}

void put_value(std::string& out, const std::string& name, const mvalue& v, const ascii_options& opt) {
  // Nothing is written for such a variable, and the following variables still are.
  if (v.cls == vclass::cell || v.cls == vclass::strct) {
    std::fprintf(stderr, "warning: save: unable to save %s in ASCII format\n", name.c_str());
    return;
  }
  if (v.is_complex()) std::fprintf(stderr, "warning: save: omitting imaginary part for ASCII file\n");
  // The values are column-major, so row r, column c is at c*rows + r; in a 2x3 matrix, row 1
  // column 2 is at 5.
  for (int r = 0; r < v.rows; ++r) {
    for (int c = 0; c < v.cols; ++c) {
      // With tabs there is a tab only between numbers. Without tabs every number, the first
      // included, gets a leading space, so [1 2] gives " 1.00000000e+00 2.00000000e+00".
      if (!opt.tabs || c > 0) out += opt.tabs ? '\t' : ' ';
      put_number(out, v.re[size_t(c) * v.rows + r], opt);
    }
    out += '\n';
  }
}

void write_text(const std::string& path, const std::string& text) {
  // Binary mode keeps each '\n' as written, and trunc replaces any earlier content.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) rt_error("save: unable to open output file '" + path + "'");
  f << text;
  if (!f.flush()) rt_error("save: error writing file '" + path + "'");
}

// One line's numbers; separators are blanks, tabs and commas, and a "%" or
// "#" ends the line. Returns false on a word that is not a number.
bool parse_line(const std::string& line, std::vector<double>& row) {
  // n marks where the data ends: at the first "%" or "#", or else at the end of the line.
  size_t i = 0, n = line.find_first_of("%#");
  if (n == std::string::npos) n = line.size();
  while (i < n) {
    if (std::isspace(static_cast<unsigned char>(line[i])) || line[i] == ',') {
      ++i;
      continue;
    }
    // A word stops at the next separator or at the comment mark, whichever comes first; in "1.5,2"
    // the word is "1.5".
    size_t end = line.find_first_of(" \t\r\v\f,", i);
    std::string word = line.substr(i, std::min(end, n) - i);
    i += word.size();
    char* stop;
    double x = std::strtod(word.c_str(), &stop);
    // strtod must use up the whole word, so "3x" fails the line. It also takes "NaN" and "-Inf",
    // which lets put_number's output read back.
    if (*stop) return false;
    row.push_back(x);
  }
  return true;
}

}  // namespace

void ascii_write(const std::string& path, const std::vector<named_value>& vars,
                 const ascii_options& opt) {
  std::string text;
  // All variables go into one text with no breaks between them, and the file is opened only once
  // the text is complete.
  for (const named_value& nv : vars) put_value(text, nv.name, nv.value, opt);
  write_text(path, text);
}

void ascii_write(const std::string& path, const mvalue& v, const ascii_options& opt) {
  ascii_write(path, std::vector<named_value>{{ascii_varname(path), v}}, opt);
}

// Failures come back through err instead of raising, and v may then hold rows already read;
// ascii_read raises them.
bool ascii_parse(const std::string& path, mvalue& v, std::string& err) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    err = "load: unable to find file " + path;
    return false;
  }
  v = mvalue();
  std::string line;
  for (int lineno = 1; std::getline(f, line); ++lineno) {
    std::vector<double> row;
    if (!parse_line(line, row)) {
      err = "load: failed to read matrix from file '" + path + "'";
      return false;
    }
    // Blank and comment-only lines are skipped, but lineno still counts them, so the reported line
    // is the file's own.
    if (row.empty()) continue;
    if (v.rows > 0 && int(row.size()) != v.cols) {
      err = "load: " + path + ": inconsistent number of columns near line " + std::to_string(lineno);
      return false;
    }
    v.cols = int(row.size());
    v.re.insert(v.re.end(), row.begin(), row.end());
    ++v.rows;
  }
  if (v.rows == 0) {
    err = "load: file '" + path + "' seems to be empty!";
    return false;
  }
  // Rows were gathered one after the other; the value is column-major.
  std::vector<double> rowwise = std::move(v.re);
  v.re.resize(rowwise.size());
  for (int r = 0; r < v.rows; ++r)
    for (int c = 0; c < v.cols; ++c) v.re[size_t(c) * v.rows + r] = rowwise[size_t(r) * v.cols + c];
  return true;
}

mvalue ascii_read(const std::string& path) {
  mvalue v;
  std::string err;
  if (!ascii_parse(path, v, err)) rt_error(err);
  return v;
}

// "dir/my-data.txt" gives "my_data", "2d.dat" gives "X2d", and ".profile" keeps its leading dot,
// becoming "_profile" and then "X_profile".
std::string ascii_varname(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') ch = '_';
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) name = "X" + name;
  return name;
}

}  // namespace zl
