// Matrix and cell literals: [a b; c d] as (BR(a),b,semi,c,d), {a, b} as (CL(a),b).
#include "core/classes.h"
#include "core/internal.h"
#include "core/sparse.h"
#include "core/structs.h"

namespace zl {

// A 1x1 cell holding x as it is (a matrix that holds a cell stays nested).
static Cell element(const Mat& x) {
  Cell c;
  c.alloc(1, 1);
  c.re_w()[0] = x;
  return c;
}

// Writes x into out with its first element at (r0, c0). A real piece of a
// complex result gets zero imaginary parts: the storage comes unwritten.
template <class T> static void place(M<T>& out, const M<T>& x, int r0, int c0) {
  const T* q = x.re();
  T* d = out.re_w();
  for (int j = 0; j < x.cols(); ++j)
    for (int i = 0; i < x.rows(); ++i)
      d[std::size_t(c0 + j) * out.rows() + r0 + i] = q[std::size_t(j) * x.rows() + i];
  if (out.isc()) {
    T* di = out.im_w();
    for (int j = 0; j < x.cols(); ++j)
      for (int i = 0; i < x.rows(); ++i)
        di[std::size_t(c0 + j) * out.rows() + r0 + i] = x.isc() ? x.im()[std::size_t(j) * x.rows() + i] : T();
  }
}

// Where each piece of a literal goes. Empty pieces take no part, except that
// a literal made only of empties gives its first piece (or [] for none).
template <class T> struct layout_t {
  struct at_t {
    const M<T>* x;
    int r0, c0;
  };
  std::vector<at_t> at;  // the non-empty pieces, row by row
  int rows = 0, cols = 0;
  bool cpx = false;
};

// The layout of [row; row; ...] with M's errors for pieces that do not fit:
// each row is checked on its own first, then the rows against each other.
template <class T> static layout_t<T> layout(const std::vector<std::vector<M<T> > >& rows) {
  layout_t<T> l;
  std::vector<int> height(rows.size(), 0), width(rows.size(), 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int h = -1, w = 0;
    for (const M<T>& x : rows[r]) {
      if (x.isempty()) continue;
      if (h < 0) h = x.rows();
      if (x.rows() != h) rt_error("horizontal dimensions mismatch (" + dims(h, w) + " vs " + dims(x) + ")");
      l.at.push_back({&x, int(r), w});  // the row's index until its offset is known
      w += x.cols();
      l.cpx = l.cpx || x.isc();
    }
    height[r] = std::max(h, 0), width[r] = w;
  }
  int first = -1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (width[r] == 0) continue;
    if (first < 0) first = int(r), l.cols = width[r];
    if (width[r] != l.cols)
      rt_error("vertical dimensions mismatch (" + dims(l.rows, l.cols) + " vs " + dims(height[r], width[r]) + ")");
    l.rows += height[r];
  }
  std::vector<int> offset(rows.size(), 0);  // the heights of the rows above
  for (std::size_t r = 1; r < rows.size(); ++r) offset[r] = offset[r - 1] + height[r - 1];
  for (auto& a : l.at) a.r0 = offset[std::size_t(a.r0)];
  return l;
}

// The literal laid out as l: in fresh storage, or in base, which holds the
// first piece (unshared) and grows in place when that piece begins the result.
template <class T> static M<T> fill(const layout_t<T>& l, M<T> base) {
  M<T> out(std::move(base));
  if (out.data_id()) {
    out.fl_ &= F_CPX;
    out.resize(l.rows, l.cols);
    if (l.cpx) out.im_w();
  } else {
    out.alloc_uninit(l.rows, l.cols, l.cpx);
  }
  for (const auto& a : l.at) place(out, *a.x, a.r0, a.c0);
  return out;
}

template <class T> static M<T> concat(const std::vector<std::vector<M<T> > >& rows) {
  layout_t<T> l = layout(rows);
  if (l.at.empty()) return rows.empty() || rows[0].empty() ? M<T>() : rows[0].front();
  return fill(l, M<T>());
}

// [s1, s2; s3]: structures join into a struct array. Each field joins as a
// cell does, and matrices of the pieces' shapes give the result's shape and
// M's errors; every piece must be a structure with the same fields.
static Mat struct_concat(const std::vector<std::vector<Mat> >& rows) {
  const struct_array* first = nullptr;
  std::vector<std::vector<Mat> > shapes;
  for (const std::vector<Mat>& row : rows) {
    shapes.emplace_back();
    for (const Mat& x : row) {
      if (!held_struct(x)) {
        if (x.isempty() && !x.box_) continue;
        rt_error("concatenation operator not implemented for 'struct' by '" + type_name(x) +
                 "' operations");
      }
      const struct_array& s = unboxed_struct(x);
      if (!first) first = &s;
      bool same = s.names.size() == first->names.size();
      for (const std::string& n : s.names) same = same && first->find(n) >= 0;
      if (!same) rt_error("concatenation of structures requires same field names");
      shapes.back().push_back(filled(s.rows, s.cols, 0));
    }
  }
  Mat shape = concat(shapes);
  struct_array out;
  out.rows = shape.rows();
  out.cols = shape.cols();
  out.names = first->names;
  for (const std::string& n : out.names) {
    std::vector<std::vector<Cell> > parts;
    for (const std::vector<Mat>& row : rows) {
      parts.emplace_back();
      for (const Mat& x : row)
        if (held_struct(x)) {
          const struct_array& s = unboxed_struct(x);
          parts.back().push_back(s.values[s.find(n)]);
        }
    }
    out.values.push_back(concat(parts));
  }
  out.reshape_fields();
  return boxed(out);
}

// The storage of the first piece, taken over for the result, when the
// literal is assigned back to the variable `owner` that piece was copied from
// (y = [y; v]), nothing else shares that storage, and the piece begins the
// result (a column, or pieces of its height after it): the result grows it
// in place, so that a loop of such appends takes amortised linear time.
// Empty otherwise, or without an owner.
static Mat taken_over(const layout_t<m_type>& l, Mat* owner, Mat* first) {
  if (!owner || l.at[0].x != first || !first->p_ || first->p_ != owner->p_ || first->p_->refs != 2 ||
      first->nd_ || first->box_ || !(first->rows() == l.rows || l.cols == 1))
    return Mat();
  Mat base(std::move(*first));
  *owner = Mat();
  return base;
}

// A string anywhere makes a string; only logicals stay logical. Otherwise the
// first integer class among the pieces is the result's class, else single if
// a piece is single ([int8(1) 2.7] is int8 [1 3]). first: rows[0][0] for
// writing, with owner the variable it is a copy of (see taken_over).
static Mat matrix_of(const std::vector<std::vector<Mat> >& rows, Mat* owner = nullptr, Mat* first = nullptr) {
  bool sparse = false;
  for (const std::vector<Mat>& row : rows)
    for (const Mat& x : row) {
      if (held_struct(x)) return struct_concat(rows);
      sparse = sparse || held_sparse(x);
    }
  if (sparse) {
    // A sparse piece makes the result sparse: joined as full matrices.
    mbuild_t full;
    for (const std::vector<Mat>& row : rows) {
      full.rows.emplace_back();
      for (const Mat& x : row) full.rows.back().push_back(dense(x));
    }
    Mat out = full;
    return out.isstr() || out.isc() ? out : boxed(to_sparse(out));
  }
  bool str = false, log = true;
  nclass cls = nclass::dbl;
  for (const std::vector<Mat>& row : rows)
    for (const Mat& x : row) {
      str = str || x.isstr();
      log = log && x.islogical();
      nclass c = class_of(x);
      if (c != nclass::dbl && !is_int_class(cls)) cls = c;
    }
  layout_t<m_type> l = layout(rows);
  Mat out;
  if (l.at.empty()) out = rows.empty() || rows[0].empty() ? Mat() : rows[0].front();
  else out = fill(l, taken_over(l, owner, first));
  out.fl_ &= ~(F_STR | F_LOG | F_RANGE | F_CLS);
  if (str) out.setstr(1);
  else if (log) out.setlogical(true);
  out.narrow();
  if (!str) apply_class(out, cls);
  return out;
}

mbuild_t::operator Mat() const { return matrix_of(rows); }

cbuild_t::operator Cell() const { return concat(rows); }

mbuild_t&& operator,(mbuild_t&& b, const Mat& x) {
  b.rows.back().push_back(x);
  return std::move(b);
}

mbuild_t&& operator,(mbuild_t&& b, semi_t) {
  b.rows.emplace_back();
  return std::move(b);
}

cbuild_t&& operator,(cbuild_t&& b, const Mat& x) {
  b.rows.back().push_back(element(x));
  return std::move(b);
}

// Inside {..} a cell is one element (nested); inside [..] cells concatenate.
cbuild_t&& operator,(cbuild_t&& b, const Cell& x) {
  b.rows.back().push_back(b.nest ? element(boxed(x)) : x);
  return std::move(b);
}

cbuild_t&& operator,(cbuild_t&& b, semi_t) {
  b.rows.emplace_back();
  return std::move(b);
}

cbuild_t&& operator,(cbuild_t&& b, splice_t s) {
  for (int k = 1; k <= (int)s.c.numel(); k++) b.rows.back().push_back(element(s.c[k]));
  return std::move(b);
}

// c{:} in a matrix literal: the cell's elements join the row one by one.
static void push_elements(mbuild_t& b, const Cell& c) {
  for (double k = 1; k <= c.numel(); k++) b.rows.back().push_back(c.elem(k));
}

// A cell among the elements of a matrix literal is held whole, as the
// builder's chain holds it; c{:} (splice) gives its elements side by side.
Mat concat_matrix(std::initializer_list<piece_t> pieces) {
  mbuild_t b;
  b.rows.emplace_back();
  Mat* owner = nullptr;
  for (const piece_t& p : pieces) {
    if (p.kind == piece_t::row_break) b.rows.emplace_back();
    else if (p.kind == piece_t::spliced) push_elements(b, p.c);
    else if (p.kind == piece_t::owned) b.rows.back().push_back(*(owner = p.owner));
    else b.rows.back().push_back(p.kind == piece_t::cell ? Mat(p.c) : p.m);
  }
  return owner ? matrix_of(b.rows, owner, &b.rows[0][0]) : matrix_of(b.rows);
}

// [c1, x]: cells concatenate, a matrix joins as one element.
Cell concat_cells(std::initializer_list<piece_t> pieces) {
  cbuild_t b;
  b.nest = false;
  b.rows.emplace_back();
  for (const piece_t& p : pieces) {
    if (p.kind == piece_t::row_break) b.rows.emplace_back();
    else b.rows.back().push_back(p.kind == piece_t::cell ? p.c : element(p.m));
  }
  return b;
}

// {a, c}: a matrix is one element, a cell one nested element; c{:} among
// the elements (splice) gives its elements one by one.
Cell cell_literal(std::initializer_list<piece_t> pieces) {
  cbuild_t b;
  b.rows.emplace_back();
  for (const piece_t& p : pieces) {
    if (p.kind == piece_t::row_break) b.rows.emplace_back();
    else if (p.kind == piece_t::spliced) operator,(std::move(b), splice_t{p.c});
    else b.rows.back().push_back(element(p.kind == piece_t::cell ? boxed(p.c) : p.m));
  }
  return b;
}

}  // namespace zl

Mat BRN(int rows, int cols, std::initializer_list<double> numbers) {
  Mat out;
  out.alloc(rows, cols);
  m_type* d = out.re_w();
  const double* v = numbers.begin();
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) d[std::size_t(j) * rows + i] = m_type(*v++);
  return out;
}

zl::mbuild_t BR(const Mat& x) {
  zl::mbuild_t b;
  b.rows.emplace_back(1, x);
  return b;
}

zl::mbuild_t BR(zl::splice_t s) {
  zl::mbuild_t b;
  b.rows.emplace_back();
  zl::push_elements(b, s.c);
  return b;
}

zl::cbuild_t BR(const Cell& x) {
  zl::cbuild_t b;
  b.nest = false;
  b.rows.emplace_back(1, x);
  return b;
}

zl::cbuild_t CL(const Mat& x) {
  zl::cbuild_t b;
  b.rows.emplace_back(1, zl::element(x));
  return b;
}

zl::cbuild_t CL(zl::splice_t s) {
  zl::cbuild_t b;
  b.rows.emplace_back();
  return zl::operator,(std::move(b), s);
}

zl::cbuild_t CL(const Cell& x) {
  zl::cbuild_t b;
  b.rows.emplace_back(1, zl::element(zl::boxed(x)));
  return b;
}
