// Reader of Octave's own text format (save -text, Octave's default save format).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "base/rterror.h"
#include "matfile/matio.h"

namespace zl {
namespace {

const char* const magic = "# Created by Octave";

// Line by line through the text; headers are "# key: value" lines.
struct text_reader {
  const std::string& s;
  const std::string& path;
  size_t pos = 0;

  [[noreturn]] void fail() const { rt_error("load: trouble reading text file '" + path + "'"); }

  bool at_end() {
    while (pos < s.size() && (s[pos] == '\n' || s[pos] == '\r')) ++pos;
    return pos >= s.size();
  }
  // The next line that is not empty, without its line end.
  std::string line() {
    if (at_end()) fail();
    size_t end = s.find('\n', pos);
    if (end == std::string::npos) end = s.size();
    std::string l = s.substr(pos, end - pos);
    pos = end;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    return l;
  }
  std::string header(const std::string& key) {
    std::string l = line(), lead = "# " + key + ":";
    if (l.rfind(lead, 0) != 0) fail();
    size_t v = l.find_first_not_of(' ', lead.size());
    return v == std::string::npos ? "" : l.substr(v);
  }
  // True when the next line is the header `key`; nothing is read.
  bool next_header(const std::string& key) {
    size_t keep = pos;
    bool is = !at_end() && line().rfind("# " + key + ":", 0) == 0;
    pos = keep;
    return is;
  }
  int count(const std::string& key) {
    std::string v = header(key);
    char* stop;
    long n = std::strtol(v.c_str(), &stop, 10);
    if (*stop || n < 0 || n > (1L << 30)) fail();
    return int(n);
  }
  // The next n characters exactly (text may hold line ends), then the line end.
  std::string raw(size_t n) {
    if (pos < s.size() && s[pos] == '\n') ++pos;
    if (n > s.size() - pos) fail();
    std::string t = s.substr(pos, n);
    pos += n;
    return t;
  }
  // rows*cols of v; every element takes at least one character of the text,
  // so a larger count is damage.
  size_t elements(const mvalue& v) {
    size_t n = size_t(v.rows) * size_t(v.cols);
    if (n > s.size() - pos) fail();
    return n;
  }
  std::vector<std::string> words(size_t n) {
    std::vector<std::string> w;
    std::string l = line();
    for (size_t i = 0; (i = l.find_first_not_of(" \t", i)) != std::string::npos;) {
      size_t end = l.find_first_of(" \t", i);
      w.push_back(l.substr(i, end == std::string::npos ? std::string::npos : end - i));
      i = end;
    }
    if (w.size() != n) fail();
    return w;
  }
};

double number(const std::string& w, text_reader& in) {
  if (w == "NA") return NAN;
  char* stop;
  double x = std::strtod(w.c_str(), &stop);
  if (w.empty() || *stop) in.fail();
  return x;
}

// "x" or, for complex values, "(re,im)".
void element(const std::string& w, text_reader& in, double& re, double& im) {
  im = 0;
  if (w.empty() || w[0] != '(') {
    re = number(w, in);
    return;
  }
  size_t comma = w.find(',');
  if (comma == std::string::npos || w.back() != ')') in.fail();
  re = number(w.substr(1, comma - 1), in);
  im = number(w.substr(comma + 1, w.size() - comma - 2), in);
}

// rows x cols values written row by row, one row per line.
void matrix_rows(text_reader& in, mvalue& v, bool complex) {
  v.re.assign(in.elements(v), 0);
  if (complex) v.im.assign(v.re.size(), 0);
  for (int r = 0; r < v.rows && v.cols > 0; ++r) {
    std::vector<std::string> w = in.words(v.cols);
    for (int c = 0; c < v.cols; ++c) {
      double im;
      element(w[c], in, v.re[size_t(c) * v.rows + r], im);
      if (complex) v.im[size_t(c) * v.rows + r] = im;
    }
  }
  if (complex && std::all_of(v.im.begin(), v.im.end(), [](double x) { return x == 0; })) v.im.clear();
}

// "# ndims: n" and the n extents on one line.
void dimensions(text_reader& in, mvalue& v) {
  int n = in.count("ndims");
  if (n < 2 || n > 64) in.fail();
  std::vector<std::string> w = in.words(size_t(n));
  std::vector<int> d;
  for (const std::string& x : w) {
    double e = number(x, in);
    if (e < 0 || e > double(1 << 30)) in.fail();
    d.push_back(int(e));
  }
  while (d.size() > 2 && d.back() == 1) d.pop_back();
  v.rows = d[0];
  v.cols = 1;
  for (std::size_t k = 1; k < d.size(); ++k) v.cols *= d[k];
  if (d.size() > 2) v.nd = d;
}

// An array of more than two dimensions: its extents, then one element a line.
void array_elements(text_reader& in, mvalue& v, bool complex) {
  dimensions(in, v);
  size_t n = in.elements(v);
  v.re.assign(n, 0);
  if (complex) v.im.assign(n, 0);
  for (size_t k = 0; k < n; ++k) {
    double im;
    element(in.words(1)[0], in, v.re[k], im);
    if (complex) v.im[k] = im;
  }
}

// Strings: one "# length:" line and the characters per row.
void chars(text_reader& in, mvalue& v) {
  v.cls = vclass::chr;
  v.rows = in.count("elements");
  std::vector<std::string> rows;
  for (int r = 0; r < v.rows; ++r) rows.push_back(in.raw(in.count("length")));
  v.cols = rows.empty() ? 0 : int(rows[0].size());
  if (v.rows == 0) return;
  for (const std::string& r : rows)
    if (int(r.size()) != v.cols) in.fail();
  for (int c = 0; c < v.cols; ++c)
    for (const std::string& r : rows) v.re.push_back(static_cast<unsigned char>(r[c]));
}

// base, limit, increment; the last element stops at the limit.
void range(text_reader& in, mvalue& v) {
  in.line();
  std::vector<std::string> w = in.words(3);
  double base = number(w[0], in), limit = number(w[1], in), inc = number(w[2], in);
  double steps = inc == 0 ? -1 : (limit - base) / inc;
  if (std::isnan(steps) || steps >= 2147483647.0) in.fail();
  int n = steps < 0 ? 0 : int(std::floor(steps * (1 + 4 * DBL_EPSILON) + 4 * DBL_EPSILON)) + 1;
  v.rows = 1;
  v.cols = n;
  for (int i = 0; i < n; ++i) v.re.push_back(base + i * inc);
  if (n > 0 && (inc > 0 ? v.re.back() > limit : v.re.back() < limit)) v.re.back() = limit;
  v.range = base != std::floor(base) || inc != std::floor(inc);
}

named_value variable(text_reader& in);

void cell_items(text_reader& in, mvalue& v) {
  v.cls = vclass::cell;
  v.rows = in.count("rows");
  v.cols = in.count("columns");
  for (size_t i = 0, n = in.elements(v); i < n; ++i) v.elems.push_back(variable(in).value);
}

// A struct array stores each field as a cell of the struct's shape.
void struct_fields(text_reader& in, mvalue& v, bool scalar) {
  v.cls = vclass::strct;
  dimensions(in, v);
  int nf = in.count("length");
  std::vector<mvalue> fields;
  for (int f = 0; f < nf; ++f) {
    named_value nv = variable(in);
    v.fields.push_back(nv.name);
    fields.push_back(nv.value);
  }
  size_t n = scalar ? 1 : size_t(v.rows) * size_t(v.cols);
  v.elems.resize(n * nf);
  for (int f = 0; f < nf; ++f) {
    if (scalar) {
      v.elems[f] = fields[f];
      continue;
    }
    if (fields[f].cls != vclass::cell || fields[f].elems.size() != n) in.fail();
    for (size_t k = 0; k < n; ++k) v.elems[k * nf + f] = fields[f].elems[k];
  }
}

// Integer and single types: "float" (single), "int8" ... "uint64" lead the
// type word, which loses it here; integer arrays come as ndims, the sizes, and
// one value a line.
nclass numeric_prefix(std::string& type) {
  std::size_t blank = type.find(' ');
  if (blank == std::string::npos) return nclass::dbl;
  std::string lead = type.substr(0, blank);
  nclass c;
  if (lead == "float") c = nclass::single;
  else if (!class_from_text(lead, c) || !is_int_class(c)) return nclass::dbl;
  type.erase(0, blank + 1);
  return c;
}

// "# nnz:", "# rows:", "# columns:", then a line "i j v" for each stored
// element, in column order.
void sparse_entries(text_reader& in, mvalue& v) {
  int nz = in.count("nnz");
  v.rows = in.count("rows");
  v.cols = in.count("columns");
  v.sparse = true;
  v.jc.assign(size_t(v.cols) + 1, 0);
  int last_col = 0, last_row = -1;
  for (int k = 0; k < nz; ++k) {
    std::vector<std::string> w = in.words(3);
    double i = number(w[0], in), j = number(w[1], in);
    if (!(i >= 1 && i <= v.rows && j >= 1 && j <= v.cols)) in.fail();
    int r = int(i) - 1, c = int(j) - 1;
    if (c < last_col || (c == last_col && r <= last_row)) in.fail();
    last_col = c, last_row = r;
    v.ir.push_back(r);
    v.re.push_back(number(w[2], in));
    ++v.jc[size_t(c) + 1];
  }
  for (size_t c = 1; c < v.jc.size(); ++c) v.jc[c] += v.jc[c - 1];
}

mvalue integer_matrix(text_reader& in) {
  mvalue v;
  dimensions(in, v);
  for (size_t i = 0, n = in.elements(v); i < n; ++i) v.re.push_back(number(in.words(1)[0], in));
  return v;
}

mvalue value_of(text_reader& in, const std::string& declared, const std::string& name) {
  std::string type = declared;
  nclass num = numeric_prefix(type);
  bool integer = is_int_class(num);
  mvalue v;
  v.rows = v.cols = 1;
  double im = 0;
  if (type == "scalar" || type == "complex scalar" || type == "bool") {
    v.re.assign(1, 0);
    element(in.words(1)[0], in, v.re[0], im);
    if (im != 0) v.im.assign(1, im);
    if (type == "bool") v.cls = vclass::logical;
  } else if (type == "matrix" && integer) {
    v = integer_matrix(in);
  } else if (type == "matrix" || type == "complex matrix" || type == "bool matrix") {
    if (in.next_header("ndims")) {
      array_elements(in, v, type == "complex matrix");
    } else {
      v.rows = in.count("rows");
      v.cols = in.count("columns");
      matrix_rows(in, v, type == "complex matrix");
    }
    if (type == "bool matrix") v.cls = vclass::logical;
  } else if (type == "null_matrix" || type == "null_string" || type == "null_sq_string") {
    in.count("rows");
    in.count("columns");
    v.rows = v.cols = 0;
    if (type != "null_matrix") v.cls = vclass::chr;
  } else if (type == "string" || type == "sq_string") {
    chars(in, v);
  } else if (type == "sparse matrix") {
    sparse_entries(in, v);
  } else if (type == "double_range" || type == "range") {
    range(in, v);
  } else if (type == "cell") {
    cell_items(in, v);
  } else if (type == "struct" || type == "scalar struct") {
    struct_fields(in, v, type == "scalar struct");
  } else {
    rt_error("load: can not read variable '" + name + "': values of type '" + declared + "' are not supported");
  }
  v.num = num;
  return v;
}

named_value variable(text_reader& in) {
  named_value nv;
  nv.name = in.header("name");
  std::string type = in.header("type");
  if (type.rfind("global ", 0) == 0) {
    nv.global = true;
    type.erase(0, 7);
  }
  nv.value = value_of(in, type, nv.name);
  return nv;
}

}  // namespace

bool is_octave_text(const std::vector<uint8_t>& bytes) {
  std::string lead(bytes.begin(), bytes.begin() + long(std::min(bytes.size(), std::string(magic).size())));
  return lead == magic;
}

std::vector<named_value> octave_text_read(const std::vector<uint8_t>& bytes, const std::string& path) {
  std::string text(bytes.begin(), bytes.end());
  text_reader in{text, path};
  in.line();
  std::vector<named_value> vars;
  while (!in.at_end()) vars.push_back(variable(in));
  return vars;
}

}  // namespace zl
