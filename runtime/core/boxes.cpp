// Values held by a matrix: a cell or a structure array in a reference-counted
// box, their extents, their kinds' names, and the cell behind c{...} on a
// matrix value.
#include "core/classes.h"
#include "core/internal.h"
#include "core/sparse.h"
#include "core/structs.h"

namespace zl {

namespace {

struct cellbox_t : box_t {
  Cell value;
  explicit cellbox_t(const Cell& c) : box_t(box_kind::cell), value(c) {}
};

struct structbox_t : box_t {
  struct_array value;
  explicit structbox_t(const struct_array& s) : box_t(box_kind::strct), value(s) {}
};

cellbox_t* cell_box(const Mat& x) { return static_cast<cellbox_t*>(x.box_); }
structbox_t* struct_box(const Mat& x) { return static_cast<structbox_t*>(x.box_); }

// The box of x made x's own before a write: a shared box is copied, and the
// copy shares the elements' storage until they are written in turn.
template <class B> B* own_box(Mat& x) {
  B* b = static_cast<B*>(x.box_);
  if (b->refs > 1) {
    B* copy = new B(b->value);
    box_drop(b);
    x.box_ = copy;
    return copy;
  }
  return b;
}

// An unset variable or an empty matrix that a write turns into a cell or a
// structure; any other value keeps its kind.
bool replaceable(const Mat& x) { return !x.box_ && x.isempty(); }

}  // namespace

void box_hold(box_t* b) { ++b->refs; }

void box_drop(box_t* b) {
  if (--b->refs != 0) return;
  if (b->kind == box_kind::cell) delete static_cast<cellbox_t*>(b);
  else if (b->kind == box_kind::strct) delete static_cast<structbox_t*>(b);
  else if (b->kind == box_kind::sparse) drop_sparse_box(b);
  else drop_handle_box(b);
}

Mat boxed(const Cell& c) {
  Mat x;
  x.box_ = new cellbox_t(c);
  return x;
}

Mat boxed(const struct_array& s) {
  Mat x;
  x.box_ = new structbox_t(s);
  return x;
}

const Cell& unboxed(const Mat& x) { return cell_box(x)->value; }
const struct_array& unboxed_struct(const Mat& x) { return struct_box(x)->value; }

double box_extent(const Mat& x, int k) {
  int rows = 1, cols = 1;
  if (held_cell(x)) {
    rows = unboxed(x).rows();
    cols = unboxed(x).cols();
  } else if (held_struct(x)) {
    rows = unboxed_struct(x).rows;
    cols = unboxed_struct(x).cols;
  } else if (held_sparse(x)) {
    rows = sparse_of(x).m;
    cols = sparse_of(x).n;
  }
  if (k == 0) return double(rows) * double(cols);
  return k == 1 ? rows : k == 2 ? cols : 1;
}

std::string type_name(const Mat& x) {
  if (held_cell(x)) return "cell";
  if (held_handle(x)) return "function handle";
  if (held_struct(x)) return unboxed_struct(x).numel() == 1 ? "scalar struct" : "struct";
  if (held_sparse(x)) return "sparse matrix";
  if (x.isstr()) return "sq_string";
  bool one = x.numel() == 1;
  if (x.islogical()) return one ? "bool" : "bool matrix";
  if (x.fl_ & F_RANGE) return "double_range";
  std::string shape = one ? "scalar" : "matrix";
  nclass c = class_of(x);
  if (is_int_class(c)) return class_text(c) + (" " + shape);
  if (x.isc()) shape = "complex " + shape;
  return c == nclass::single ? "float " + shape : shape;
}

// "matrix cannot be indexed with {"; a structure of any size is "struct" here.
[[noreturn]] static void no_braces(const Mat& x) {
  rt_error((held_struct(x) ? std::string("struct") : type_name(x)) + " cannot be indexed with {");
}

const Cell& cell_to_read(const Mat& x) {
  if (!held_cell(x)) no_braces(x);
  return unboxed(x);
}

Cell& cell_for_write(Mat& x) {
  if (held_cell(x)) return own_box<cellbox_t>(x)->value;
  if (!replaceable(x)) no_braces(x);
  const char* name = x.name_;
  x = boxed(Cell());
  x.name_ = name;
  return cell_box(x)->value;
}

struct_array& struct_for_write(Mat& x, bool scalar) {
  if (held_struct(x)) {
    // An object of a handle class is changed where it is, in every copy.
    if (!struct_box(x)->value.class_name.empty()) return struct_box(x)->value;
    return own_box<structbox_t>(x)->value;
  }
  if (!replaceable(x)) {
    if (x.isstr())
      rt_error("invalid dot name structure assignment because the structure array is empty.  "
               "Specify a subscript on the structure array to resolve.");
    rt_error(type_name(x) + " cannot be indexed with .");
  }
  struct_array s;
  if (!scalar) s.rows = s.cols = 0;
  const char* name = x.name_;
  x = boxed(s);
  x.name_ = name;
  return struct_box(x)->value;
}

void empty_index_warning(const char* kind) {
  if (*kind) warning(Cell(CL(TM(std::string("'") + kind + "' object indexed with empty index list"))));
}

}  // namespace zl

namespace zl {

Mat box_get(const Mat& x, const idx_t& a, const idx_t* b) {
  if (held_struct(x)) return struct_get(x, a, b);
  if (held_handle(x)) return call_indexed(x, a, b);
  if (held_sparse(x)) return sparse_get(x, a, b);
  const Cell& c = unboxed(x);
  return boxed(b ? c.get(a, *b) : c.get(a));
}

void box_set(Mat& x, const idx_t& a, const idx_t* b, const Mat& v) {
  if (held_sparse(x) || held_sparse(v)) return sparse_set(x, a, b, v);
  bool unset = !x.box_ && (x.fl_ & F_UNSET);
  if (held_struct(x) || (unset && held_struct(v))) {
    if (!held_struct(v)) rt_error("invalid structure assignment");
    return struct_set(x, a, b, v);
  }
  if (held_cell(x) || (unset && held_cell(v))) {
    Cell part = held_cell(v) ? unboxed(v) : Cell(v);
    Cell& c = cell_for_write(x);
    return b ? c.set(a, *b, part) : c.set(a, part);
  }
  rt_error("operator =: no conversion for assignment of '" + type_name(v) + "' to indexed '" +
           type_name(x) + "'");
}

void box_del(Mat& x, const idx_t& a, const idx_t* b) {
  if (held_struct(x)) return struct_del(x, a, b);
  if (held_sparse(x)) return sparse_del(x, a, b);
  Cell& c = cell_for_write(x);
  b ? c.del(a, *b) : c.del(a);
}

}  // namespace zl
