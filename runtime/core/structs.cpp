// Structure arrays: fields read and written by name, elements indexed,
// grown and deleted as M does.
#include "core/structs.h"

#include "core/internal.h"

namespace zl {

// Field access runs in loops: the names, short as a rule, are compared
// inline, character by character, without building a string for the name
// asked for (a library call costs more than the comparison itself).
static bool same_name(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

int struct_array::find(const char* name) const {
  for (std::size_t f = 0; f < names.size(); ++f)
    if (same_name(names[f].c_str(), name)) return int(f);
  return -1;
}

int struct_array::add(const char* name) {
  int f = find(name);
  if (f >= 0) return f;
  names.push_back(name);
  values.emplace_back(Cell(0, rows, cols));
  return int(names.size()) - 1;
}

void struct_array::reshape_fields() {
  for (Cell& v : values)
    if (v.rows() != rows || v.cols() != cols) v.resize(rows, cols);
}

namespace {

// A matrix of zeros in the shape of the structure, under the variable's
// name: indexing it gives the shape of a selection, the growth of an
// assignment and M's errors for bad subscripts, exactly as for a matrix.
Mat shape_of(const struct_array& s, const Mat& x) {
  Mat shape = filled(s.rows, s.cols, 0);
  shape.name_ = x.name_;
  return shape;
}

const char* field_text(const Mat& name) {
  static ZV_PER_THREAD std::string text;
  if (!name.isstr()) rt_error("dynamic structure field names must be strings");
  text = chars_of(name);
  return text.c_str();
}

// The structure a field read reaches: M's error for any other value.
const struct_array& struct_to_read(const Mat& s) {
  if (!held_struct(s)) rt_error(type_name(s) + " cannot be indexed with .");
  return unboxed_struct(s);
}

// The position of field `name` of a structure being read; M's error when it has none.
int member(const struct_array& s, const char* name) {
  int f = s.find(name);
  if (f < 0) rt_error(std::string("structure has no member '") + name + "'");
  return f;
}

}  // namespace

Mat struct_get(const Mat& x, const idx_t& a, const idx_t* b) {
  const struct_array& s = unboxed_struct(x);
  Mat shape = shape_of(s, x);
  Mat picked = b ? shape.get(a, *b) : shape.get(a);
  struct_array out;
  out.rows = picked.rows();
  out.cols = picked.cols();
  out.names = s.names;
  for (const Cell& v : s.values) out.values.push_back(b ? v.get(a, *b) : v.get(a));
  out.reshape_fields();
  return boxed(out);
}

void struct_set(Mat& x, const idx_t& a, const idx_t* b, const Mat& v0) {
  Mat v(v0);  // the value may be (part of) this structure
  if (!held_struct(v)) rt_error("invalid assignment to struct array element");
  const struct_array& t = unboxed_struct(v);
  bool fresh = !held_struct(x);
  struct_array& s = struct_for_write(x, false);
  if (fresh) {
    for (const std::string& n : t.names) s.add(n);
  } else if (s.numel() > 0 || !s.names.empty()) {
    bool same = t.names.size() == s.names.size();
    for (const std::string& n : t.names) same = same && s.find(n) >= 0;
    if (!same) rt_error("incompatible fields in struct assignment");
  } else {
    for (const std::string& n : t.names) s.add(n);
  }
  Mat shape = shape_of(s, x);
  Mat part = filled(t.rows, t.cols, 0);
  b ? shape.set(a, *b, part) : shape.set(a, part);
  for (std::size_t f = 0; f < s.names.size(); ++f) {
    const Cell& from = t.values[t.find(s.names[f])];
    b ? s.values[f].set(a, *b, from) : s.values[f].set(a, from);
  }
  s.rows = shape.rows();
  s.cols = shape.cols();
  s.reshape_fields();
}

void struct_del(Mat& x, const idx_t& a, const idx_t* b) {
  struct_array& s = struct_for_write(x, false);
  Mat shape = shape_of(s, x);
  b ? shape.del(a, *b) : shape.del(a);
  for (Cell& v : s.values) b ? v.del(a, *b) : v.del(a);
  s.rows = shape.rows();
  s.cols = shape.cols();
  s.reshape_fields();
}

// The field `name` of element (a, b) for writing: the array grows to hold the
// element and gains the field when it lacks it, as M's s(i).f = v does.
static Mat& element_field(Mat& x, const idx_t* a, const idx_t* b, const char* name) {
  if (!a) {
    if (held_struct(x) && unboxed_struct(x).numel() != 1)
      rt_error("invalid dot name structure assignment because the structure array is empty.  "
               "Specify a subscript on the structure array to resolve.");
    struct_array& s = struct_for_write(x, true);
    int f = s.add(name);
    return s.values[f].re_w()[0];
  }
  if (!held_struct(x) && !(x.box_ == nullptr && x.isempty()))
    rt_error("in indexed assignment of " + type_name(x) + ", last rhs index must be ()");
  struct_array& s = struct_for_write(x, false);
  int f = s.add(name);
  Mat shape = shape_of(s, x);
  m_type& e = b ? shape.elem_for_write(*a, *b) : shape.elem_for_write(*a);
  std::size_t k = std::size_t(&e - shape.re());
  s.rows = shape.rows();
  s.cols = shape.cols();
  s.reshape_fields();
  return s.values[f].re_w()[k];
}

}  // namespace zl

using zl::struct_array;

const Mat FR(const Mat& s, const char* name) {
  const struct_array& a = zl::struct_to_read(s);
  Mat bound;
  if (a.state && a.find(name) < 0 && a.state->method(s, name, bound)) return bound;
  int f = zl::member(a, name);
  if (a.numel() == 0) zl::rt_error("invalid number of elements on RHS of assignment");
  return a.at(f, 0);
}

const Mat FR(const Mat& s, const Mat& name) { return FR(s, zl::field_text(name)); }

zl::struct_elem SW(Mat&) { zl::rt_error("invalid empty index list"); }

Mat& FW(Mat& s, const char* name) { return zl::element_field(s, nullptr, nullptr, name); }
Mat& FW(Mat& s, const Mat& name) { return FW(s, zl::field_text(name)); }
Mat& FW(zl::struct_elem e, const char* name) { return zl::element_field(*e.s, e.a, e.b, name); }
Mat& FW(zl::struct_elem e, const Mat& name) { return FW(e, zl::field_text(name)); }

Mat FH(const Mat& s, const char* name) {
  const struct_array& a = zl::struct_to_read(s);
  int f = zl::member(a, name);
  if (a.numel() == 1) return a.at(f, 0);
  zl::mbuild_t row;
  row.rows.emplace_back();
  for (std::size_t k = 0; k < a.numel(); ++k) row.rows[0].push_back(a.at(f, k));
  return row;
}

Cell FC(const Mat& s, const char* name) {
  const struct_array& a = zl::struct_to_read(s);
  int f = zl::member(a, name);
  Cell out(0, 1, int(a.numel()));
  for (std::size_t k = 0; k < a.numel(); ++k) out.re_w()[k] = a.at(f, k);
  return out;
}
