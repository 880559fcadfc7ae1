// The structure functions: struct, isstruct, isfield, fieldnames, rmfield,
// setfield, getfield, orderfields, struct2cell, cell2struct, numfields.
#include <algorithm>

#include "fns/util.h"
#include "core/structs.h"

using zl::bool_scalar;
using zl::struct_array;

namespace zl {

namespace {

// The structure argument of a structure function; who names it in the error.
const struct_array& struct_arg(const Mat& s, const char* who) {
  if (!held_struct(s)) rt_error(std::string(who) + ": argument must be a struct");
  return unboxed_struct(s);
}

// The names a function takes as one string or a cell of strings.
std::vector<std::string> names_of(const Mat& names) {
  if (held_cell(names)) {
    std::vector<std::string> out;
    for (const Mat& n : elements_of(unboxed(names))) out.push_back(text_of(n));
    return out;
  }
  return {text_of(names)};
}

Cell names_column(const std::vector<std::string>& names) {
  std::vector<Mat> v;
  for (const std::string& n : names) v.push_back(TM(n.c_str()));
  return cell_of(int(v.size()), 1, v);
}

}  // namespace

}  // namespace zl

// struct('a', 1, 'b', {1, 2}): a cell value makes a struct array of the
// cell's shape, each element taking its own value; other values go to every
// element. {{...}} gives every element the inner cell.
Mat struct_() { return zl::boxed(struct_array()); }

Mat struct_(const Cell& args) {
  std::vector<Mat> a = zl::elements_of(args);
  if (a.size() == 1 && !a[0].box_ && a[0].isempty() && !a[0].isstr()) {
    struct_array none;
    none.rows = none.cols = 0;
    return zl::boxed(none);
  }
  if (a.size() % 2 != 0)
    zl::rt_error("struct: additional arguments must occur as \"field\", VALUE pairs");
  struct_array s;
  int shaped = -1;  // the argument whose cell decides the shape
  for (std::size_t k = 1; k < a.size(); k += 2) {
    if (!a[k - 1].isstr())
      zl::rt_error("struct: additional arguments must occur as \"field\", VALUE pairs");
    if (!zl::held_cell(a[k]) || zl::unboxed(a[k]).numel() == 1) continue;
    const Cell& c = zl::unboxed(a[k]);
    if (shaped >= 0 && (c.rows() != s.rows || c.cols() != s.cols))
      zl::rt_error("struct: dimensions of parameter " + std::to_string(shaped + 1) +
                   " do not match those of parameter " + std::to_string(k + 1));
    shaped = int(k);
    s.rows = c.rows();
    s.cols = c.cols();
  }
  for (std::size_t k = 1; k < a.size(); k += 2) {
    int f = s.add(zl::text_of(a[k - 1]));
    Cell& v = s.values[f];
    bool each = zl::held_cell(a[k]) && zl::unboxed(a[k]).numel() != 1;
    for (std::size_t e = 0; e < s.numel(); ++e) {
      if (each) v.re_w()[e] = zl::unboxed(a[k]).re()[e];
      else v.re_w()[e] = zl::held_cell(a[k]) ? zl::unboxed(a[k]).re()[0] : a[k];
    }
  }
  return zl::boxed(s);
}

// An object (inputParser) is held as a structure but is none.
Mat isstruct(const Mat& x) { return bool_scalar(zl::held_struct(x) && zl::unboxed_struct(x).class_name.empty()); }
Mat isstruct(const Cell&) { return bool_scalar(false); }

// isfield(s, 'a') is one answer; isfield(s, {'a', 'b'}) one for each name.
Mat isfield(const Mat& s, const Mat& names) {
  if (!zl::held_cell(names)) {
    return bool_scalar(zl::held_struct(s) && zl::unboxed_struct(s).find(zl::text_of(names)) >= 0);
  }
  const Cell& c = zl::unboxed(names);
  Mat out = zl::bool_mat(c.rows(), c.cols());
  for (std::size_t k = 0; k < c.numel(); ++k) {
    const Mat& n = c.re()[k];
    out.re_w()[k] = zl::held_struct(s) && n.isstr() && zl::unboxed_struct(s).find(zl::text_of(n)) >= 0;
  }
  return out;
}
Mat isfield(const Mat& s, const Cell& names) { return isfield(s, zl::boxed(names)); }

Cell fieldnames(const Mat& s) {
  return zl::names_column(zl::struct_arg(s, "fieldnames").names);
}

Mat numfields(const Mat& s) {
  return Mat(m_type(zl::held_struct(s) ? zl::unboxed_struct(s).names.size() : 0));
}

Mat rmfield(const Mat& s, const Mat& names) {
  struct_array out = zl::struct_arg(s, "rmfield");
  for (const std::string& n : zl::names_of(names)) {
    int f = out.find(n);
    if (f < 0) zl::rt_error("rmfield: structure does not contain field " + n);
    out.names.erase(out.names.begin() + f);
    out.values.erase(out.values.begin() + f);
  }
  return zl::boxed(out);
}
Mat rmfield(const Mat& s, const Cell& names) { return rmfield(s, zl::boxed(names)); }

Mat setfield(const Mat& s, const Mat& name, const Mat& v) {
  Mat out(s);
  FW(out, name) = v;
  return out;
}
Mat setfield(const Mat& s, const Mat& name, const Cell& v) { return setfield(s, name, Mat(v)); }

Mat getfield(const Mat& s, const Mat& name) { return FR(s, name); }

// The fields in the order of their names' characters (upper case first).
Mat orderfields(const Mat& s) {
  const struct_array& in = zl::struct_arg(s, "orderfields");
  std::vector<std::size_t> order(in.names.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return in.names[a] < in.names[b]; });
  struct_array out;
  out.rows = in.rows;
  out.cols = in.cols;
  for (std::size_t k : order) {
    out.names.push_back(in.names[k]);
    out.values.push_back(in.values[k]);
  }
  return zl::boxed(out);
}

// The values of a structure's fields as a column, one per field; a struct
// array gives one column per element.
Cell struct2cell(const Mat& s) {
  const struct_array& in = zl::struct_arg(s, "struct2cell");
  std::vector<Mat> v;
  for (std::size_t e = 0; e < in.numel(); ++e)
    for (std::size_t f = 0; f < in.names.size(); ++f) v.push_back(in.at(int(f), e));
  return zl::cell_of(int(in.names.size()), int(in.numel()), v);
}

// cell2struct(c, fields, dim): the fields run along dimension dim of c, and
// each position along the other dimension makes one element (a column).
Mat cell2struct(const Cell& c, const Mat& fields, const Mat& dim) {
  std::vector<std::string> names = zl::names_of(fields);
  bool along_rows = zl::scalar_of(dim, "cell2struct") == 1;
  int n = along_rows ? c.rows() : c.cols();
  int count = along_rows ? c.cols() : c.rows();
  if (int(names.size()) != n)
    zl::rt_error("cell2struct: number of FIELDS does not match dimension");
  struct_array s;
  s.rows = count;
  s.cols = 1;
  for (int f = 0; f < n; ++f) {
    s.add(names[f]);
    for (int e = 0; e < count; ++e) {
      int i = along_rows ? f : e, j = along_rows ? e : f;
      s.values[f].re_w()[e] = c.re()[std::size_t(j) * c.rows() + i];
    }
  }
  return zl::boxed(s);
}
Mat cell2struct(const Cell& c, const Cell& fields, const Mat& dim) {
  return cell2struct(c, zl::boxed(fields), dim);
}
Mat cell2struct(const Cell& c, const Mat& fields) { return cell2struct(c, fields, Mat(1.0)); }
Mat cell2struct(const Cell& c, const Cell& fields) { return cell2struct(c, fields, Mat(1.0)); }
