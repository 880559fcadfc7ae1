// Structure arrays as the runtime holds them (not seen by generated code,
// which reaches them through the field functions of zorlib.h).
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "zorlib.h"

namespace zl {

// The state of an object of a handle class beyond its public properties
// (which are the structure's fields), and its methods: p.name(...) calls the
// handle that method gives, bound to the object (false when there is none).
struct object_state {
  virtual ~object_state() = default;
  virtual bool method(const Mat& self, const char* name, Mat& bound) const = 0;
};

// A structure array: its shape and its fields in order, each field a cell of
// the array's shape (element k of field f is values[f](k)). Keeping one cell
// per field lets indexing, growth and deletion of the array reuse the cells'
// own, so that a struct array grows, shrinks and reports bad subscripts
// exactly as a cell of the same shape does. The fields are a deque so that a
// new field leaves the others in place: [s.a, s.b] = deal(1, 2) holds a
// reference to s.a while s.b is added.
struct struct_array {
  int rows = 1, cols = 1;
  std::vector<std::string> names;
  std::deque<Cell> values;
  // An object of a handle class (inputParser): its class name and state.
  // Every copy of the value refers to the same object, so that a method or a
  // property assignment changes it where it is seen from anywhere.
  std::string class_name;
  std::shared_ptr<object_state> state;

  std::size_t numel() const { return std::size_t(rows) * std::size_t(cols); }
  int find(const char* name) const;  // the field's position, or -1
  int find(const std::string& name) const { return find(name.c_str()); }
  // The field's position; a new field holds [] in every element.
  int add(const char* name);
  int add(const std::string& name) { return add(name.c_str()); }
  // Gives every field the array's shape, new elements holding [].
  void reshape_fields();
  // The value of field f in element k (0-based).
  const Mat& at(int f, std::size_t k) const { return values[f].re()[k]; }
};

Mat boxed(const struct_array& s);
// The structure x holds; x must hold one.
const struct_array& unboxed_struct(const Mat& x);
// The structure x holds, unshared for writing. An unset or empty matrix
// becomes a structure without fields: 1x1 when `scalar`, else 0x0. Any other
// value is M's error for a field assignment to it.
struct_array& struct_for_write(Mat& x, bool scalar);
// A shape question about x, answered by f for matrices and cells alike: a
// matrix that holds a cell answers as that cell, one that holds a structure
// as a matrix of its shape, one that holds a function handle as 1x1, one
// that holds a sparse matrix as a matrix of its extents without elements.
template <class F> auto by_shape(const Mat& x, F f) {
  if (held_cell(x)) return f(unboxed(x));
  if (held_struct(x)) {
    const struct_array& s = unboxed_struct(x);
    return f(Mat(0, s.rows, s.cols));
  }
  if (held_handle(x)) return f(Mat(0, 1, 1));  // a function handle is one value
  if (x.box_ && x.box_->kind == box_kind::sparse) {
    // A sparse matrix answers by its extents alone, without its elements.
    Mat shape;
    shape.m_ = int(box_extent(x, 1));
    shape.n_ = int(box_extent(x, 2));
    return f(shape);
  }
  return f(x);
}
// M's name of a value's type in errors: "scalar", "bool matrix", "cell", ...
std::string type_name(const Mat& x);

// Indexing of a held cell or structure, behind M<T>::get, set and del of a
// matrix that holds one or is assigned one (b null for a linear subscript).
Mat box_get(const Mat& x, const idx_t& a, const idx_t* b);
void box_set(Mat& x, const idx_t& a, const idx_t* b, const Mat& v);
void box_del(Mat& x, const idx_t& a, const idx_t* b);
// A held function handle: f(a) and f(a, b) call it; the box's release.
Mat call_indexed(const Mat& f, const idx_t& a, const idx_t* b);
void drop_handle_box(box_t* b);
void drop_sparse_box(box_t* b);

// Struct array indexing, behind M<T>::get, set and del of a matrix that
// holds a structure (b null for a linear subscript).
Mat struct_get(const Mat& x, const idx_t& a, const idx_t* b);
void struct_set(Mat& x, const idx_t& a, const idx_t* b, const Mat& v);
void struct_del(Mat& x, const idx_t& a, const idx_t* b);

}  // namespace zl
