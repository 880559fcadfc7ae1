// Display of named values and disp: scalars, matrices split into column blocks, strings, cells, structs.
#include "display/display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/numformat.h"

namespace zl {

namespace {

const int terminal_width = 80;

std::string blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }

std::string dims_text(const mvalue& v) {
  if (v.nd.empty()) return "(" + std::to_string(v.rows) + "x" + std::to_string(v.cols) + ")";
  std::string out = "(";
  for (std::size_t k = 0; k < v.nd.size(); ++k) out += (k ? "x" : "") + std::to_string(v.nd[k]);
  return out + ")";
}

std::string char_row(const mvalue& v, int r) {
  std::string s;
  s.reserve(v.cols);
  for (int c = 0; c < v.cols; ++c) s += static_cast<char>(static_cast<int>(v.re[r + c * v.rows]));
  return s;
}

// An element of an integer class: the 64-bit ends, held as 2^63 and 2^64,
// show as the class's own limits.
std::string int_text(double x, nclass c) {
  if (c == nclass::int64 && x >= 9223372036854775807.0) return "9223372036854775807";
  if (c == nclass::uint64 && x >= 18446744073709551615.0) return "18446744073709551615";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", x);
  return buf;
}

std::string scalar_text(const mvalue& v) {
  if (v.cls == vclass::logical) return v.re[0] != 0 ? "1" : "0";
  if (is_int_class(v.num)) return int_text(v.re[0], v.num);
  if (v.is_complex()) return format_complex(v.re[0], v.im[0], complex_format(&v.re[0], &v.im[0], 1));
  // NA takes the width of NaN, right-aligned: "x =  NA".
  return format_number(v.re[0], scalar_format(v.re[0]), is_na(v.re[0]) ? 3 : 0);
}

// Octave's listing of a sparse matrix: a heading with the share of stored
// elements (two significant digits, more close to 100%), then each stored
// element as "(i, j) -> v", v printed as the scalar alone would be.
std::string sparse_text(const mvalue& v) {
  std::size_t nz = v.re.size();
  std::string out = "Compressed Column Sparse (rows = " + std::to_string(v.rows) +
                    ", cols = " + std::to_string(v.cols) + ", nnz = " + std::to_string(nz);
  double count = double(v.rows) * double(v.cols);
  if (count > 0) {
    double pct = double(nz) / count * 100;
    int prec = 2;
    if (pct == 100) {
      prec = 3;
    } else {
      if (pct > 99.9) prec = 4;
      else if (pct > 99) prec = 3;
      if (pct > 99.99) pct = 99.99;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*g", prec, pct);
    out += std::string(" [") + buf + "%]";
  }
  out += ")\n";
  mvalue e;
  e.rows = e.cols = 1;
  e.re.resize(1);
  for (int j = 0; j < v.cols; ++j)
    for (int p = v.jc[std::size_t(j)]; p < v.jc[std::size_t(j) + 1]; ++p) {
      e.re[0] = v.re[std::size_t(p)];
      out += "\n  (" + std::to_string(v.ir[std::size_t(p)] + 1) + ", " + std::to_string(j + 1) + ") -> " +
             scalar_text(e);
    }
  return out + "\n";
}

// The text after "name = " for a value Octave prints on the name's line;
// false for values that need a block of lines.
bool inline_text(const mvalue& v, std::string& text) {
  switch (v.cls) {
    case vclass::dbl:
    case vclass::logical:
      if (v.numel() == 0) text = "[]" + dims_text(v);
      else if (v.numel() == 1) text = scalar_text(v);
      else if (!v.nd.empty()) return false;
      else return false;
      return true;
    case vclass::chr:
      if (v.rows > 1 || !v.nd.empty()) return false;
      text = v.rows == 1 ? char_row(v, 0) : "";
      return true;
    case vclass::cell:
      // A cell of more than two dimensions shows only its size.
      if (!v.nd.empty()) text = "{" + dims_text(v).substr(1, dims_text(v).size() - 2) + " Cell Array}";
      else if (v.numel() != 0) return false;
      else text = "{}" + dims_text(v);
      return true;
    case vclass::strct:
      return false;
    case vclass::fhandle:
      // An anonymous function or an inline object shows on lines of its own.
      if (v.text.compare(0, 2, "@(") == 0 || v.text[0] == '<') return false;
      text = v.text;
      return true;
  }
  return false;
}

// Width of one column and the text of element k of a numeric or logical matrix.
struct column_layout {
  int width = 0;
  num_format f;
  int lfw = 0;  // logical field width: digits of the largest element
};

// Octave's field of an integer matrix: the digits of the largest magnitude
// and a place for a sign when an element is negative. The least value of a
// signed class counts for neither (Octave's absolute value of it overflows).
int int_field(const mvalue& v) {
  int digits = 0;
  bool neg = false;
  for (double x : v.re) {
    if (is_signed_class(v.num) && x == class_min(v.num)) continue;
    if (x != 0) digits = std::max(digits, int(std::floor(std::log10(std::fabs(x)))) + 1);
    neg = neg || x < 0;
  }
  return digits + (neg ? 1 : 0);
}

column_layout layout_of(const mvalue& v) {
  column_layout L;
  if (is_int_class(v.num)) {
    L.lfw = int_field(v);
    L.width = L.lfw + 2;
  } else if (v.cls == vclass::logical) {
    bool any_true = std::any_of(v.re.begin(), v.re.end(), [](double x) { return x != 0; });
    L.lfw = any_true ? 1 : 0;
    L.width = L.lfw + 2;
  } else if (v.is_complex()) {
    L.f = complex_format(v.re.data(), v.im.data(), v.numel());
    // Octave counts seven places besides the two fields (one more than it prints)
    // when it decides how many complex columns fit.
    L.width = L.f.fw + L.f.ifw + 7;
  } else {
    L.f = matrix_format(v.re.data(), v.numel(), v.range);
    L.width = L.f.fw + 2;
  }
  return L;
}

std::string element_text(const mvalue& v, const column_layout& L, int k) {
  if (is_int_class(v.num)) {
    std::string d = int_text(v.re[k], v.num);
    return blanks(L.lfw - int(d.size())) + d;
  }
  if (v.cls == vclass::logical) {
    std::string d = v.re[k] != 0 ? "1" : "0";
    return blanks(L.lfw - 1) + d;
  }
  if (v.is_complex()) return format_complex(v.re[k], v.im[k], L.f);
  return format_number(v.re[k], L.f, L.f.fw);
}

std::string columns_header(int first, int last) {
  if (first == last) return " Column " + std::to_string(first) + ":";
  std::string joint = last == first + 1 ? " and " : " through ";
  return " Columns " + std::to_string(first) + joint + std::to_string(last) + ":";
}

// The rows of a numeric or logical matrix, split into blocks of columns that
// fit the terminal; every line starts with `indent` blanks.
void put_matrix(std::string& out, const mvalue& v, int indent) {
  column_layout L = layout_of(v);
  int per_block = v.cols;
  if (v.cols * L.width > terminal_width) per_block = std::max(1, terminal_width / L.width);
  bool split = per_block < v.cols;
  for (int c0 = 0; c0 < v.cols; c0 += per_block) {
    int c1 = std::min(v.cols, c0 + per_block);
    if (split) {
      if (c0 != 0) out += "\n";
      out += blanks(indent) + columns_header(c0 + 1, c1) + "\n\n";
    }
    for (int r = 0; r < v.rows; ++r) {
      out += blanks(indent);
      for (int c = c0; c < c1; ++c) out += "  " + element_text(v, L, r + c * v.rows);
      out += "\n";
    }
  }
}

// `depth` counts the structs that enclose a value (cells do not count).
void put_named(std::string& out, const mvalue& v, const std::string& name, int indent, int depth);

void put_cell(std::string& out, const mvalue& v, int indent, int depth) {
  out += blanks(indent) + "{\n";
  for (int c = 0; c < v.cols; ++c)
    for (int r = 0; r < v.rows; ++r) {
      std::string label = "[" + std::to_string(r + 1) + "," + std::to_string(c + 1) + "]";
      put_named(out, v.elems[r + c * v.rows], label, indent + 2, depth);
    }
  out += blanks(indent) + "}\n";
}

// Octave's type name of a value, as its field summaries show it.
std::string type_name(const mvalue& v) {
  bool one = v.numel() == 1;
  switch (v.cls) {
    case vclass::dbl:
      if (v.range) return "double_range";
      if (is_int_class(v.num)) return class_text(v.num) + std::string(one ? " scalar" : " matrix");
      return std::string(v.num == nclass::single ? "float " : "") + (v.is_complex() ? "complex " : "") +
             (one ? "scalar" : "matrix");
    case vclass::logical: return one ? "bool" : "bool matrix";
    case vclass::chr: return "sq_string";
    case vclass::cell: return "cell";
    case vclass::strct: return one ? "scalar struct" : "struct";
    case vclass::fhandle: return "function handle";
  }
  return "";
}

// The fields of a scalar struct, each displayed with its name; from the third
// nested struct on, only each field's size and type.
void put_fields(std::string& out, const mvalue& v, int indent, int depth) {
  const int levels_shown = 2;
  for (size_t k = 0; k < v.fields.size(); ++k) {
    const mvalue& f = v.elems[k];
    if (depth < levels_shown) {
      put_named(out, f, v.fields[k], indent, depth + 1);
    } else {
      out += blanks(indent) + v.fields[k] + ": " + std::to_string(f.rows) + "x" +
             std::to_string(f.cols) + " " + type_name(f) + "\n";
    }
  }
}

// A struct array lists only its size and its field names.
void put_struct_array(std::string& out, const mvalue& v, int indent) {
  out += blanks(indent) + std::to_string(v.rows) + "x" + std::to_string(v.cols) +
         " struct array containing the fields:\n\n";
  for (const std::string& f : v.fields) out += blanks(indent + 2) + f + "\n";
}

bool scalar_struct(const mvalue& v) { return v.cls == vclass::strct && v.rows == 1 && v.cols == 1; }

void put_body(std::string& out, const mvalue& v, int indent, int depth);

// An array of more than two dimensions shows page by page, each page (a
// matrix of its rows and second extent) formatted on its own and headed by
// its place: "ans(:,:,2) =", "ans(:,:,1,3) =".
void put_pages(std::string& out, const mvalue& v, int indent, int depth) {
  int rows = v.nd[0], cols = v.nd[1];
  std::size_t size = std::size_t(rows) * cols, pages = size ? v.re.size() / size : 0;
  std::vector<int> at(v.nd.size(), 0);
  for (std::size_t p = 0; p < pages; ++p) {
    std::string head = "ans(:,:";
    for (std::size_t k = 2; k < v.nd.size(); ++k) head += "," + std::to_string(at[k] + 1);
    mvalue page;
    page.cls = v.cls;
    page.num = v.num;
    page.rows = rows;
    page.cols = cols;
    page.re.assign(v.re.begin() + p * size, v.re.begin() + (p + 1) * size);
    if (v.is_complex()) page.im.assign(v.im.begin() + p * size, v.im.begin() + (p + 1) * size);
    // A page of one element shows on its heading's line, the pages unspaced.
    std::string text;
    if (size == 1 && inline_text(page, text)) {
      out += blanks(indent) + head + ") = " + text + "\n";
    } else {
      if (p) out += "\n";
      out += blanks(indent) + head + ") =\n\n";
      put_body(out, page, indent, depth);
    }
    for (std::size_t k = 2; k < v.nd.size() && ++at[k] == v.nd[k]; ++k) at[k] = 0;
  }
}

// The lines below "name =": rows, cell braces or struct contents.
void put_body(std::string& out, const mvalue& v, int indent, int depth) {
  if (!v.nd.empty() && v.cls != vclass::cell && v.cls != vclass::strct) {
    put_pages(out, v, indent, depth);
  } else if (v.cls == vclass::cell) {
    put_cell(out, v, indent, depth);
  } else if (scalar_struct(v)) {
    out += blanks(indent + 2) + "scalar structure containing the fields:\n\n";
    put_fields(out, v, indent + 4, depth);
  } else if (v.cls == vclass::strct) {
    put_struct_array(out, v, indent + 2);
  } else if (v.cls == vclass::fhandle) {
    // An anonymous function is not indented, like the rows of a char matrix;
    // "<class inline>" is.
    out += (v.text[0] == '<' ? blanks(indent + 2) : "") + v.text + "\n";
  } else if (v.cls == vclass::chr) {
    // The rows of a char matrix are not indented, even inside a cell or struct.
    for (int r = 0; r < v.rows; ++r) out += char_row(v, r) + "\n";
  } else {
    // Diagonal and permutation matrices name their kind above the rows.
    if (v.kind == mkind::diagonal) out += blanks(indent) + "Diagonal Matrix\n\n";
    if (v.kind == mkind::permutation) out += blanks(indent) + "Permutation Matrix\n\n";
    put_matrix(out, v, indent);
  }
}

void put_named(std::string& out, const mvalue& v, const std::string& name, int indent, int depth) {
  single_scope digits(v.num == nclass::single);
  std::string text;
  if (v.sparse) {
    // One element or none follows the name on its line.
    if (v.numel() <= 1) out += blanks(indent) + name + " = " + sparse_text(v);
    else out += blanks(indent) + name + " =\n\n" + sparse_text(v) + "\n";
    return;
  }
  if (inline_text(v, text)) {
    out += blanks(indent) + name + " = " + text + "\n";
    return;
  }
  out += blanks(indent) + name + " =\n";
  // A cell's opening brace follows the name line directly.
  if (v.cls != vclass::cell) out += "\n";
  put_body(out, v, indent, depth);
  out += "\n";
}

}  // namespace

std::string display_named(const mvalue& v, const std::string& name) {
  std::string out;
  put_named(out, v, name, 0, 0);
  return out;
}

std::string display_disp(const mvalue& v) {
  single_scope digits(v.num == nclass::single);
  std::string out, text;
  if (v.cls == vclass::fhandle) return (v.text[0] == '<' ? "  " : "") + v.text + "\n";
  if (v.sparse) return sparse_text(v);
  if (v.cls == vclass::chr) {
    if (v.rows <= 1) return (v.rows == 1 ? char_row(v, 0) : "") + "\n";
    put_body(out, v, 0, 0);
  } else if (inline_text(v, text)) {
    out = text + "\n";
  } else if (scalar_struct(v)) {
    put_fields(out, v, 4, 0);
  } else {
    put_body(out, v, 0, 0);
  }
  return out;
}

}  // namespace zl
