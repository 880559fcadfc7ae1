// Indexing of matrices and cells: reading, assignment with growth, deletion.
#include "core/classes.h"
#include "core/internal.h"
#include "core/structs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace zl {

std::string dims(int rows, int cols) { return std::to_string(rows) + "x" + std::to_string(cols); }

std::string chars_of(const Mat& x) {
  std::string s(x.numel(), ' ');
  for (std::size_t k = 0; k < s.size(); ++k) s[k] = char(int(x.re()[k]));
  return s;
}

// M prints a subscript as an integer when it is one, else with %g; a value
// that %g would show as an integer is written as that integer plus the rest.
std::string subscript_text(double v) {
  char buf[64];
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  if (v == std::floor(v)) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%g", v);
  std::string g = buf;
  if (g.find_first_of(".e") != std::string::npos) return g;
  double n = std::round(v);
  std::snprintf(buf, sizeof buf, "%.0f%+g", n, v - n);
  return buf;
}

std::string dims(const std::vector<int>& d) {
  std::string out;
  for (std::size_t k = 0; k < d.size(); ++k) out += (k ? "x" : "") + std::to_string(d[k]);
  return out;
}

// "(3)", "(3,_)", "(_,_,3)": the subscript in its place among n.
static std::string place(double v, int pos, int n) {
  std::string t = subscript_text(v);
  if (pos == 0) return "(" + t + ")";
  if (n == 0) n = 2;
  std::string out = "(";
  for (int k = 1; k <= n; ++k) out += std::string(k > 1 ? "," : "") + (k == pos ? t : "_");
  return out + ")";
}

void index_error(const char* name, double v, int pos, int n, double bound, const std::string& dim_text) {
  std::string who = name ? std::string(name) : std::string("index ");
  if (!(v >= 1) || v != std::floor(v))
    rt_error(who + place(v, pos, n) + ": subscripts must be either integers 1 to (2^63)-1 or logicals");
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", bound);
  rt_error_id("Octave:index-out-of-bounds", who + place(v, pos, n) + ": out of bound " + b +
                                               " (dimensions are " + dim_text + ")");
}

// The positions (0-based) that one subscript selects along an extent.
struct sel_t {
  std::vector<std::size_t> k;
  std::size_t one = 0;  // the position of a single number subscript (no allocation)
  bool single = false;
  bool all = false;
  std::size_t n = 0, top = 0;  // count, and largest position + 1
  int ir = 1, ic = 1;          // shape of the subscript, for the result's shape
  double bad = 0;              // the subscript value that set top
  std::size_t at(std::size_t t) const { return all ? t : single ? one : k[t]; }
};

static bool valid_subscript(double v) { return v >= 1 && v == std::floor(v) && v < 9.2e18; }

template <class T>
static sel_t select(const idx_t& a, std::size_t ext, const M<T>& x, int pos, int subs = 0) {
  sel_t s;
  if (a.kind == idx_t::all) {
    s.all = true;
    s.n = s.top = ext;
    s.ir = int(ext);
    return s;
  }
  if (a.kind == idx_t::num) {
    if (!valid_subscript(a.v)) index_error(x, a.v, pos, subs);
    s.single = true;
    s.one = std::size_t(a.v) - 1;
    s.n = 1;
    s.top = s.one + 1;
    s.bad = a.v;
    return s;
  }
  const Mat& m = a.m;
  const m_type* d = m.re();
  std::size_t n = m.numel();
  s.ir = m.rows(), s.ic = m.cols();
  if (m.islogical()) {
    // Counted first, so that the positions are stored with one allocation.
    std::size_t count = 0;
    for (std::size_t t = 0; t < n; ++t) count += d[t] != 0;
    s.k.resize(count);
    for (std::size_t t = 0, j = 0; j < count; ++t)
      if (d[t] != 0) s.k[j++] = t;
    if (m.rows() != 1) s.ir = int(s.k.size()), s.ic = 1;
    else s.ic = int(s.k.size());
  } else {
    s.k.reserve(n);
    for (std::size_t t = 0; t < n; ++t) {
      if (!valid_subscript(d[t])) index_error(x, d[t], pos, subs);
      s.k.push_back(std::size_t(d[t]) - 1);
    }
  }
  s.n = s.k.size();
  for (std::size_t p : s.k)
    if (p + 1 > s.top) s.top = p + 1;
  s.bad = double(s.top);
  return s;
}

template <class T>
static void check_bound(const sel_t& s, std::size_t ext, const M<T>& x, int pos, int n = 0) {
  if (s.top > ext) index_error(x, s.bad, pos, n);
}

std::vector<std::size_t> positions(const idx_t& a, std::size_t ext, const Mat& x, int pos) {
  sel_t s = select(a, ext, x, pos);
  check_bound(s, ext, x, pos);
  std::vector<std::size_t> out(s.n);
  for (std::size_t t = 0; t < s.n; ++t) out[t] = s.at(t);
  return out;
}

}  // namespace zl

using zl::idx_t;
using zl::sel_t;

template <class T> static void copy_elems(M<T>& out, const M<T>& x, const sel_t& s) {
  T* d = out.re_w();
  const T* q = x.re();
  for (std::size_t t = 0; t < s.n; ++t) d[t] = q[s.at(t)];
  if (x.isc()) {
    T* di = out.im_w();
    const T* qi = x.im();
    for (std::size_t t = 0; t < s.n; ++t) di[t] = qi[s.at(t)];
    out.narrow();
  }
}

// The shape of x(I): a vector index into a vector keeps the source's orientation,
// x(:) is a column, anything else (a 1x1 source too) takes the shape of the index.
template <class T> M<T> M<T>::get(const idx_t& a) const {
  if constexpr (std::is_arithmetic<T>::value)
    if (box_) return zl::box_get(*this, a, nullptr);
  if (a.kind == idx_t::num && zl::valid_subscript(a.v) && a.v <= double(numel())) {
    std::size_t k = std::size_t(a.v) - 1;
    M<T> out;
    out.alloc(1, 1);
    out.re_w()[0] = re()[k];  // a cell element that holds a cell stays nested
    if (isc()) out.im_w()[0] = im()[k], out.narrow();
    out.fl_ |= fl_ & zl::F_ELEM;
    return out;
  }
  sel_t s = zl::select(a, numel(), *this, 0);
  zl::check_bound(s, numel(), *this, 0);
  int rr = s.ir, cc = s.ic;
  if (s.all) rr = int(s.n), cc = 1;
  else if ((s.ir == 1 || s.ic == 1) && (m_ == 1 || n_ == 1) && numel() > 1) {
    rr = m_ == 1 ? 1 : int(s.n);
    cc = m_ == 1 ? int(s.n) : 1;
  }
  M<T> out;
  out.alloc_uninit(rr, cc);
  copy_elems(out, *this, s);
  out.fl_ |= fl_ & zl::F_ELEM;
  return out;
}

template <class T> M<T> M<T>::get(const idx_t& a, const idx_t& b) const {
  if constexpr (std::is_arithmetic<T>::value)
    if (box_) return zl::box_get(*this, a, &b);
  sel_t si = zl::select(a, std::size_t(m_), *this, 1);
  sel_t sj = zl::select(b, std::size_t(n_), *this, 2);
  zl::check_bound(si, std::size_t(m_), *this, 1);
  zl::check_bound(sj, std::size_t(n_), *this, 2);
  M<T> out;
  out.alloc_uninit(int(si.n), int(sj.n), isc());
  T* d = out.re_w();
  for (std::size_t j = 0; j < sj.n; ++j)
    for (std::size_t i = 0; i < si.n; ++i) d[j * si.n + i] = re()[sj.at(j) * m_ + si.at(i)];
  if (isc()) {
    T* di = out.im_w();
    for (std::size_t j = 0; j < sj.n; ++j)
      for (std::size_t i = 0; i < si.n; ++i) di[j * si.n + i] = im()[sj.at(j) * m_ + si.at(i)];
    out.narrow();
  }
  out.fl_ |= fl_ & zl::F_ELEM;
  return out;
}

// Growth by a linear subscript: an empty matrix or a row grows as a row, a
// column as a column; any other shape cannot grow this way.
template <class T> static void grow_linear(M<T>& x, std::size_t top) {
  if (top <= x.numel()) return;
  if (x.rows() <= 1) x.resize(1, zl::extent(double(top)));
  else if (x.cols() == 1) x.resize(zl::extent(double(top)), 1);
  else
    zl::rt_error("Invalid resizing operation or ambiguous "
                 "assignment to an out-of-bounds array element");
}

// Kinds after an assignment: an empty target takes the value's kind, otherwise
// strings and logicals stay what they are (a logical stores 0 or 1). A numeric
// class stays the target's (an integer target rounds what it stores; M's []
// is a double) and only a variable without a value takes the value's; a
// complex value makes an integer target a complex double.
template <class T> static void merge_kind(M<T>& x, const M<T>& v, bool was_empty, bool was_unset) {
  if (was_empty) x.fl_ = (x.fl_ & ~(zl::F_STR | zl::F_LOG)) | (v.fl_ & (zl::F_STR | zl::F_LOG));
  if constexpr (std::is_arithmetic<T>::value) {
    if (was_unset) zl::set_class(x, zl::class_of(v));
    if (v.isc() && zl::is_int_class(zl::class_of(x))) zl::set_class(x, zl::nclass::dbl);
  }
  if (v.isc()) x.im_w();
}

template <class T> static void store(M<T>& x, std::size_t k, const M<T>& v, std::size_t t) {
  T val = v.re()[t];
  if constexpr (std::is_arithmetic<T>::value) {
    if (x.islogical() && val != 0 && val != 1) {
      if (val == val) std::cerr << "warning: value not equal to 1 or 0 converted to logical 1\n";
      val = 1;
    }
    if (x.fl_ & zl::F_CLS) val = T(zl::class_value(val, zl::class_of(x)));
  }
  x.re_w()[k] = val;
  if (x.isc()) x.im_w()[k] = v.isc() ? v.im()[t] : T();
}

template <class T> static void count_check(const M<T>& v, std::size_t n, int r, int c) {
  if (v.numel() != 1 && v.numel() != n)
    zl::rt_error("=: nonconformant arguments (op1 is " + zl::dims(r, c) + ", op2 is " +
                 zl::dims(v) + ")");
}

template <class T> void M<T>::set(const idx_t& a, const M<T>& v0) {
  if constexpr (std::is_arithmetic<T>::value)
    if (box_ || v0.box_) return zl::box_set(*this, a, nullptr, v0);
  M<T> v(v0);  // the value may be (part of) this matrix
  sel_t s = zl::select(a, numel(), *this, 0);
  count_check(v, s.n, int(s.n), 1);
  bool was_empty = numel() == 0, was_unset = fl_ & zl::F_UNSET;
  grow_linear(*this, s.top);
  merge_kind(*this, v, was_empty, was_unset);
  T* d = re_w();
  if constexpr (std::is_arithmetic<T>::value) {
    // A real double target takes real numbers as they are (x(mask) = 0).
    if (!(fl_ & (zl::F_LOG | zl::F_CLS | zl::F_CPX))) {
      const T* q = v.re();
      if (v.numel() == 1) {
        for (std::size_t t = 0; t < s.n; ++t) d[s.at(t)] = q[0];
      } else {
        for (std::size_t t = 0; t < s.n; ++t) d[s.at(t)] = q[t];
      }
      return;
    }
  }
  for (std::size_t t = 0; t < s.n; ++t) store(*this, s.at(t), v, v.numel() == 1 ? 0 : t);
  narrow();
}

// The extents that whole-dimension subscripts take in a 0x0 matrix: they
// come from the value's dimensions other than 1, in order, a number
// subscript skipping none and a vector subscript one (A(2,:) = [1;2;3]
// makes A 2x3). A matrix with one zero extent keeps its other one.
template <class T>
static void empty_extents(const M<T>& x, const idx_t& a, const idx_t& b, const M<T>& v,
                          std::size_t& er, std::size_t& ec) {
  if (x.rows() != 0 || x.cols() != 0) {
    if (a.kind == idx_t::all && x.rows() == 0) er = v.numel() == 1 ? 1 : v.rows();
    if (b.kind == idx_t::all && x.cols() == 0) ec = v.numel() == 1 ? 1 : v.cols();
    return;
  }
  std::vector<std::size_t> d;
  if (v.rows() != 1) d.push_back(v.rows());
  if (v.cols() != 1) d.push_back(v.cols());
  std::size_t k = 0;
  auto next = [&]() { return k < d.size() ? d[k++] : std::size_t(1); };
  if (a.kind == idx_t::all) er = next();
  else if (a.kind == idx_t::mat && a.m.numel() != 1) k++;
  if (b.kind == idx_t::all) ec = next();
}

// A(I,J) = X: X has the shape of the selection, or is one number, or is a
// vector of its count when the selection is a row or a column.
template <class T> static void shape_check(const M<T>& v, std::size_t il, std::size_t jl) {
  std::size_t r0 = v.rows(), r1 = v.cols();
  if (r0 == 1) r0 = r1, r1 = 1;
  if (v.numel() == 1 || (il == r0 && jl == r1) || (il == 1 && jl == r0 && r1 == 1)) return;
  zl::rt_error("=: nonconformant arguments (op1 is " + zl::dims(int(il), int(jl)) + ", op2 is " +
               zl::dims(v) + ")");
}

template <class T> void M<T>::set(const idx_t& a, const idx_t& b, const M<T>& v0) {
  if constexpr (std::is_arithmetic<T>::value)
    if (box_ || v0.box_) return zl::box_set(*this, a, &b, v0);
  M<T> v(v0);
  std::size_t er = m_, ec = n_;
  empty_extents(*this, a, b, v, er, ec);
  sel_t si = zl::select(a, er, *this, 1);
  sel_t sj = zl::select(b, ec, *this, 2);
  shape_check(v, si.n, sj.n);
  bool was_empty = numel() == 0, was_unset = fl_ & zl::F_UNSET;
  resize(std::max<int>(m_, zl::extent(double(si.top))), std::max<int>(n_, zl::extent(double(sj.top))));
  merge_kind(*this, v, was_empty, was_unset);
  re_w();
  std::size_t t = 0;
  for (std::size_t j = 0; j < sj.n; ++j)
    for (std::size_t i = 0; i < si.n; ++i, ++t)
      store(*this, sj.at(j) * m_ + si.at(i), v, v.numel() == 1 ? 0 : t);
  narrow();
}

static std::vector<bool> marks(const sel_t& s, std::size_t ext) {
  std::vector<bool> gone(std::max(ext, s.top), false);
  for (std::size_t t = 0; t < s.n; ++t) gone[s.at(t)] = true;
  return gone;
}

static bool covers(const sel_t& s, int ext) {
  if (s.all) return true;
  std::vector<bool> g = marks(s, std::size_t(ext));
  return std::count(g.begin(), g.begin() + ext, true) == ext;
}

static void null_bound(const sel_t& s, std::size_t ext, const char* form) {
  if (s.top > ext)
    zl::rt_error(std::string(form) + " = []: index out of bounds: value " + std::to_string(s.top) +
                 " out of bound " + std::to_string(ext));
}

template <class T> static sel_t null_select(const idx_t& a, std::size_t ext, const M<T>& x) {
  if (a.kind == idx_t::num && !zl::valid_subscript(a.v))
    zl::rt_error(std::string(x.getname()) + zl::subscript_text(a.v) +
                 ": subscripts must be either integers 1 to (2^63)-1 or logicals");
  return zl::select(a, ext, x, 0);
}

// x(I) = []: a column stays a column, a row a row; a matrix becomes a column.
template <class T> void M<T>::del(const idx_t& a) {
  if constexpr (std::is_arithmetic<T>::value)
    if (box_) return zl::box_del(*this, a, nullptr);
  sel_t s = null_select(a, numel(), *this);
  null_bound(s, numel(), "A(I)");
  if (s.n == 0) return;
  if (s.all) {
    alloc(0, 0);
    return;
  }
  std::vector<bool> gone = marks(s, numel());
  std::size_t keep = std::count(gone.begin(), gone.end(), false);
  bool row = m_ == 1;
  // Deleting the last elements of unshared storage (x(end) = [] of a stack)
  // shortens it in place; the storage keeps its room for later growth.
  if (p_ && p_->refs == 1 && !nd_ && keep > 1 &&
      std::find(gone.begin(), gone.begin() + keep, true) == gone.begin() + keep) {
    p_->re.resize(keep);
    if (isc()) p_->im.resize(keep);
    m_ = row ? 1 : int(keep);
    n_ = row ? int(keep) : 1;
    fl_ &= ~zl::F_WRITE_ENDS;
    narrow();
    return;
  }
  M<T> old(*this);
  alloc_uninit(row ? 1 : int(keep), row ? int(keep) : 1, old.isc());
  fl_ = old.fl_ & ~zl::F_WRITE_ENDS;
  sel_t kept;
  for (std::size_t t = 0; t < gone.size(); ++t)
    if (!gone[t]) kept.k.push_back(t);
  kept.n = kept.k.size();
  copy_elems(*this, old, kept);
}

// x(I,J) = []: one subscript must cover its whole dimension; the other one
// names the rows or columns that go.
template <class T> void M<T>::del(const idx_t& a, const idx_t& b) {
  if constexpr (std::is_arithmetic<T>::value)
    if (box_) return zl::box_del(*this, a, &b);
  sel_t si = null_select(a, std::size_t(m_), *this);
  sel_t sj = null_select(b, std::size_t(n_), *this);
  bool ra = covers(si, m_), ca = covers(sj, n_);
  if (!ra && !ca) zl::rt_error("a null assignment can only have one non-colon index");
  bool by_rows = ca;  // columns all covered: rows go
  const sel_t& s = by_rows ? si : sj;
  std::size_t ext = by_rows ? m_ : n_;
  null_bound(s, ext, "A(..,I,..)");
  std::vector<bool> gone = marks(s, ext);
  std::size_t keep = std::count(gone.begin(), gone.end(), false);
  M<T> old(*this);
  alloc_uninit(by_rows ? int(keep) : m_, by_rows ? n_ : int(keep), old.isc());
  fl_ = old.fl_ & ~zl::F_WRITE_ENDS;
  std::size_t t = 0;
  for (int oj = 0; oj < old.n_; ++oj)
    for (int oi = 0; oi < old.m_; ++oi) {
      if (gone[by_rows ? oi : oj]) continue;
      std::size_t k = std::size_t(oj) * old.m_ + oi;
      re_w()[t] = old.re()[k];
      if (old.isc()) im_w()[t] = old.im()[k];
      ++t;
    }
}

template <class T> T& M<T>::elem_for_write(const idx_t& a) {
  if (a.kind == idx_t::num && zl::valid_subscript(a.v)) {
    std::size_t k = std::size_t(a.v) - 1;
    if (k >= numel()) grow_linear(*this, k + 1);
    return re_w()[k];
  }
  sel_t s = zl::select(a, numel(), *this, 0);
  if (s.n != 1) zl::rt_error("=: nonconformant arguments (op1 is " + zl::dims(int(s.n), 1) + ", op2 is 1x1)");
  grow_linear(*this, s.top);
  return re_w()[s.at(0)];
}

template <class T> T& M<T>::elem_for_write(const idx_t& a, const idx_t& b) {
  sel_t si = zl::select(a, std::size_t(m_), *this, 1);
  sel_t sj = zl::select(b, std::size_t(n_), *this, 2);
  if (si.n * sj.n != 1)
    zl::rt_error("=: nonconformant arguments (op1 is " + zl::dims(int(si.n), int(sj.n)) + ", op2 is 1x1)");
  resize(std::max<int>(m_, zl::extent(double(si.top))), std::max<int>(n_, zl::extent(double(sj.top))));
  return re_w()[sj.at(0) * m_ + si.at(0)];
}

template <class T> const T& M<T>::elem(const idx_t& a) const {
  sel_t s = zl::select(a, numel(), *this, 0);
  zl::check_bound(s, numel(), *this, 0);
  if (s.n != 1) zl::rt_error("some elements undefined in index list");
  return re()[s.at(0)];
}

template <class T> const T& M<T>::elem(const idx_t& a, const idx_t& b) const {
  sel_t si = zl::select(a, std::size_t(m_), *this, 1);
  sel_t sj = zl::select(b, std::size_t(n_), *this, 2);
  zl::check_bound(si, std::size_t(m_), *this, 1);
  zl::check_bound(sj, std::size_t(n_), *this, 2);
  if (si.n * sj.n != 1) zl::rt_error("some elements undefined in index list");
  return re()[sj.at(0) * m_ + si.at(0)];
}

// ---- Three or more subscripts ----

// The extents that n subscripts index: the array's own, the last subscript
// taking the product of the rest (A(i,j,k) of a four-dimensional array).
template <class T> static std::vector<std::size_t> index_extents(const M<T>& x, std::size_t n) {
  std::vector<std::size_t> e(n);
  for (std::size_t k = 0; k < n; ++k) e[k] = std::size_t(x.dim(int(k) + 1));
  for (int k = int(n) + 1; k <= x.ndims(); ++k) e[n - 1] *= std::size_t(x.dim(k));
  return e;
}

// Calls f(t, pos) for every element that the selections pick, in column-major
// order: t counts them, pos is the element's place in an array of extents e.
template <class F>
static void each_position(const std::vector<sel_t>& s, const std::vector<std::size_t>& e, F f) {
  std::size_t n = s.size(), total = 1;
  for (const sel_t& q : s) total *= q.n;
  std::vector<std::size_t> c(n, 0);
  for (std::size_t t = 0; t < total; ++t) {
    std::size_t pos = 0, stride = 1;
    for (std::size_t k = 0; k < n; ++k) {
      pos += s[k].at(c[k]) * stride;
      stride *= e[k];
    }
    f(t, pos);
    for (std::size_t k = 0; k < n && ++c[k] == s[k].n; ++k) c[k] = 0;
  }
}

// Every element of an array of extents e, selected whole.
static std::vector<sel_t> whole(const std::vector<std::size_t>& e) {
  std::vector<sel_t> s(e.size());
  for (std::size_t k = 0; k < e.size(); ++k) s[k].all = true, s[k].n = s[k].top = e[k];
  return s;
}

static std::vector<int> as_ints(const std::vector<std::size_t>& e) {
  return std::vector<int>(e.begin(), e.end());
}

template <class T> static void no_held_value(const M<T>& x) {
  if constexpr (std::is_arithmetic<T>::value)
    if (x.box_) zl::rt_error("indexing a cell or structure with more than two subscripts is not supported");
}

template <class T> M<T> M<T>::get(const std::vector<idx_t>& subs) const {
  no_held_value(*this);
  int n = int(subs.size());
  std::vector<std::size_t> e = index_extents(*this, subs.size());
  std::vector<sel_t> s;
  for (int k = 0; k < n; ++k) {
    s.push_back(zl::select(subs[k], e[k], *this, k + 1, n));
    zl::check_bound(s[k], e[k], *this, k + 1, n);
  }
  std::vector<int> d;
  for (const sel_t& q : s) d.push_back(int(q.n));
  M<T> out;
  out.alloc_dims(d, isc(), true);
  T* q = out.re_w();
  T* qi = isc() ? out.im_w() : nullptr;
  each_position(s, e, [&](std::size_t t, std::size_t pos) {
    q[t] = re()[pos];
    if (qi) qi[t] = im()[pos];
  });
  if (qi) out.narrow();
  out.fl_ |= fl_ & zl::F_ELEM;
  return out;
}

// Grows x to the extents ne (each at least x's own), its elements keeping
// their subscripts.
template <class T> static void grow_to(M<T>& x, const std::vector<std::size_t>& ne) {
  std::vector<std::size_t> e = index_extents(x, ne.size());
  if (e == ne) return;
  M<T> old(std::move(x));
  x.alloc_dims(as_ints(ne), old.isc());
  x.fl_ = old.fl_ & ~zl::F_WRITE_ENDS;
  T* d = x.re_w();
  T* di = old.isc() ? x.im_w() : nullptr;
  std::size_t t = 0;
  each_position(whole(e), ne, [&](std::size_t, std::size_t pos) {
    d[pos] = old.re()[t];
    if (di) di[pos] = old.im()[t];
    ++t;
  });
}

// A(I,J,K) = X: X is one element or has the selection's extents, ones aside
// (A(:,:,k) = B with B a matrix).
static bool fits(const std::vector<sel_t>& s, const std::vector<int>& v) {
  std::vector<std::size_t> a, b;
  for (const sel_t& q : s)
    if (q.n != 1) a.push_back(q.n);
  for (int x : v)
    if (x != 1) b.push_back(std::size_t(x));
  return a == b;
}

template <class T> void M<T>::set(const std::vector<idx_t>& subs, const M<T>& v0) {
  no_held_value(*this);
  no_held_value(v0);
  M<T> v(v0);
  int n = int(subs.size());
  std::vector<std::size_t> e = index_extents(*this, subs.size());
  // Whole-dimension subscripts of an empty array take the value's extents.
  if (numel() == 0) {
    std::vector<int> vd;
    for (int x : v.dims())
      if (x != 1) vd.push_back(x);
    std::size_t next = 0;
    for (int k = 0; k < n; ++k)
      if (subs[k].kind == idx_t::all && e[k] == 0)
        e[k] = v.numel() == 1 ? 1 : next < vd.size() ? std::size_t(vd[next++]) : 1;
      else if (subs[k].kind == idx_t::mat && subs[k].m.numel() != 1)
        next++;
  }
  std::vector<sel_t> s;
  std::size_t count = 1;
  for (int k = 0; k < n; ++k) {
    s.push_back(zl::select(subs[k], e[k], *this, k + 1, n));
    count *= s[k].n;
  }
  if (v.numel() != 1 && !(v.numel() == count && fits(s, v.dims()))) {
    std::vector<int> d;
    for (const sel_t& q : s) d.push_back(int(q.n));
    zl::rt_error("=: nonconformant arguments (op1 is " + zl::dims(d) + ", op2 is " + zl::dims(v) + ")");
  }
  std::vector<std::size_t> ne(e);
  for (int k = 0; k < n; ++k) ne[k] = std::max(e[k], s[k].top);
  if (ne != e && n < ndims())
    zl::rt_error_id("Octave:index-out-of-bounds",
                 "Invalid resizing operation or ambiguous assignment to an out-of-bounds array element");
  bool was_empty = numel() == 0, was_unset = fl_ & zl::F_UNSET;
  grow_to(*this, ne);
  merge_kind(*this, v, was_empty, was_unset);
  re_w();
  each_position(s, ne, [&](std::size_t t, std::size_t pos) { store(*this, pos, v, v.numel() == 1 ? 0 : t); });
  narrow();
}

// A(:,:,K) = []: every subscript but one covers its whole dimension; that one
// names the slices that go.
template <class T> void M<T>::del(const std::vector<idx_t>& subs) {
  no_held_value(*this);
  int n = int(subs.size());
  std::vector<std::size_t> e = index_extents(*this, subs.size());
  std::vector<sel_t> s;
  int cut = -1;
  for (int k = 0; k < n; ++k) {
    s.push_back(null_select(subs[k], e[k], *this));
    if (covers(s[k], int(e[k]))) continue;
    if (cut >= 0) zl::rt_error("a null assignment can only have one non-colon index");
    cut = k;
  }
  if (cut < 0) {
    alloc(0, 0);
    return;
  }
  null_bound(s[cut], e[cut], "A(..,I,..)");
  std::vector<bool> gone = marks(s[cut], e[cut]);
  sel_t kept;
  for (std::size_t t = 0; t < e[cut]; ++t)
    if (!gone[t]) kept.k.push_back(t);
  kept.n = kept.k.size();
  std::vector<sel_t> keep = whole(e);
  keep[cut] = kept;
  std::vector<std::size_t> ne(e);
  ne[cut] = kept.n;
  M<T> old(*this);
  alloc_dims(as_ints(ne), old.isc(), true);
  fl_ = old.fl_ & ~zl::F_WRITE_ENDS;
  T* d = re_w();
  T* di = old.isc() ? im_w() : nullptr;
  each_position(keep, e, [&](std::size_t t, std::size_t pos) {
    d[t] = old.re()[pos];
    if (di) di[t] = old.im()[pos];
  });
}

#define ZL_INDEX(T)                                                            \
  template M<T> M<T>::get(const idx_t&) const;                                 \
  template M<T> M<T>::get(const idx_t&, const idx_t&) const;                   \
  template void M<T>::set(const idx_t&, const M<T>&);                          \
  template void M<T>::set(const idx_t&, const idx_t&, const M<T>&);           \
  template void M<T>::del(const idx_t&);                                       \
  template void M<T>::del(const idx_t&, const idx_t&);                         \
  template T& M<T>::elem_for_write(const idx_t&);                              \
  template T& M<T>::elem_for_write(const idx_t&, const idx_t&);                \
  template const T& M<T>::elem(const idx_t&) const;                            \
  template const T& M<T>::elem(const idx_t&, const idx_t&) const;              \
  template M<T> M<T>::get(const std::vector<idx_t>&) const;                    \
  template void M<T>::set(const std::vector<idx_t>&, const M<T>&);             \
  template void M<T>::del(const std::vector<idx_t>&);
ZL_INDEX(m_type)
ZL_INDEX(Mat)
