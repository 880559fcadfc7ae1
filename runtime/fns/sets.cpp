// Sets of numbers, of rows and of strings in cells: ismember, unique, union, intersect, setdiff.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

// For each element of a, its membership and its last position in s (0 when
// absent), as M finds it by a search of the sorted set.
template <class E, class K> static void members(const std::vector<E>& a, const std::vector<E>& s, K key,
                                               int rows, int cols, Mat& tf, Mat& loc) {
  typedef decltype(key(s[0])) key_t;
  std::vector<std::pair<key_t, std::size_t> > sorted;
  // NaN is a member of no set (a key unequal to itself is left out).
  for (std::size_t t = 0; t < s.size(); ++t)
    if (key(s[t]) == key(s[t])) sorted.emplace_back(key(s[t]), t);
  std::sort(sorted.begin(), sorted.end());
  tf = bool_mat(rows, cols);
  loc = real_mat(rows, cols);
  for (std::size_t k = 0; k < a.size(); ++k) {
    key_t want = key(a[k]);
    auto it = std::upper_bound(sorted.begin(), sorted.end(), want,
                               [](const key_t& w, const std::pair<key_t, std::size_t>& e) { return w < e.first; });
    if (it == sorted.begin() || (it - 1)->first != want) continue;
    tf.re_w()[k] = 1;
    loc.re_w()[k] = double((it - 1)->second) + 1;
  }
}

static double value(double v) { return v; }
static std::string text(const Mat& m) { return m.isstr() ? text_of(m) : std::string("\x01not text"); }

}  // namespace zl

Mat ismember(const Mat& a, const Mat& s) {
  Mat tf, loc;
  ismember(a, s, i_o, tf, loc);
  return tf;
}
// Matrix values that hold cells (a = c{k} of a cell of cells) go to the forms for cells.
void ismember(const Mat& a, const Mat& s, i_o_t, Mat& tf, Mat& loc) {
  if (zl::held_sparse(a) || zl::held_sparse(s)) return ismember(zl::dense(a), zl::dense(s), i_o, tf, loc);
  if (zl::held_cell(s)) return zl::held_cell(a) ? ismember(zl::unboxed(a), zl::unboxed(s), i_o, tf, loc)
                            : ismember(a, zl::unboxed(s), i_o, tf, loc);
  // ismember({'a', 'b'}, 'a'): the string is a set of one string.
  if (zl::held_cell(a)) return ismember(zl::unboxed(a), zl::cell_of(1, 1, {s}), i_o, tf, loc);
  zl::members(zl::values_of(a), zl::values_of(s), zl::value, a.rows(), a.cols(), tf, loc);
}

// A string against a cell of strings is one answer for the whole string.
Mat ismember(const Mat& a, const Cell& s) {
  Mat tf, loc;
  ismember(a, s, i_o, tf, loc);
  return tf;
}
void ismember(const Mat& a, const Cell& s, i_o_t, Mat& tf, Mat& loc) {
  if (zl::held_cell(a)) return ismember(zl::unboxed(a), s, i_o, tf, loc);
  zl::members(std::vector<Mat>{a}, zl::elements_of(s), zl::text, 1, 1, tf, loc);
}
// A cell against one value: the value held in a matrix variable (a cell or
// a string, a set of one).
Mat ismember(const Cell& a, const Mat& s) { return ismember(zl::boxed(a), s); }
void ismember(const Cell& a, const Mat& s, i_o_t, Mat& tf, Mat& loc) {
  ismember(zl::boxed(a), s, i_o, tf, loc);
}
Mat ismember(const Cell& a, const Cell& s) {
  Mat tf, loc;
  ismember(a, s, i_o, tf, loc);
  return tf;
}
void ismember(const Cell& a, const Cell& s, i_o_t, Mat& tf, Mat& loc) {
  zl::members(zl::elements_of(a), zl::elements_of(s), zl::text, a.rows(), a.cols(), tf, loc);
}

namespace zl {

// Every set function works on keys: a number is a key of one value, a row
// (with "rows") a key of its elements, a string in a cell a key of its
// character codes. Keys order lexicographically, NaN after every number.
typedef std::vector<double> key_t;

static bool key_less(const key_t& a, const key_t& b) {
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
    bool na = std::isnan(a[k]), nb = std::isnan(b[k]);
    if (na || nb) {
      if (na != nb) return nb;
      continue;
    }
    if (a[k] != b[k]) return a[k] < b[k];
  }
  return a.size() < b.size();
}

// NaN equals nothing, so each NaN is an element of its own.
static bool key_same(const key_t& a, const key_t& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (!(a[k] == b[k])) return false;
  return true;
}

// The options of a set function: "rows", "first" or "last", "sorted" or "stable".
struct set_opts {
  bool rows = false, last = false, stable = false;
};

static set_opts options_of(const std::vector<const Mat*>& opts, const char* who, bool order_options) {
  set_opts o;
  for (const Mat* m : opts) {
    std::string s = m->isstr() ? text_of(*m) : "";
    if (s == "rows") o.rows = true;
    else if (s == "stable") o.stable = true;
    else if (order_options && (s == "first" || s == "last")) o.last = s == "last";
    else if (s != "sorted" && s != "legacy") rt_error(std::string(who) + ": invalid option");
  }
  return o;
}

// The operand of a set function: its keys, and what an answer built from keys
// looks like (a cell of strings, rows of a matrix, or elements).
struct set_arg {
  std::vector<key_t> keys;
  bool cell = false, rows = false, str = false, logical = false, row_vector = false, empty = false;
  int width = 0;
  flags_t cls = 0;  // the class tag of the elements (int8 ... single)
};

static set_arg arg_of(const Mat& x, bool rows) {
  set_arg a;
  a.rows = rows;
  a.str = x.isstr();
  a.logical = x.islogical();
  a.cls = x.fl_ & F_CLS;
  a.row_vector = x.rows() == 1;
  a.empty = x.isempty();
  a.width = x.cols();
  if (rows) {
    for (int i = 0; i < x.rows(); ++i) {
      key_t k;
      for (int j = 0; j < x.cols(); ++j) k.push_back(x.re()[std::size_t(j) * x.rows() + i]);
      a.keys.push_back(k);
    }
  } else {
    for (std::size_t k = 0; k < x.numel(); ++k) a.keys.push_back({double(x.re()[k])});
  }
  return a;
}

static set_arg arg_of(const Cell& x) {
  set_arg a;
  a.cell = true;
  a.row_vector = x.rows() == 1;
  a.empty = x.isempty();
  for (const Mat& e : elements_of(x)) {
    std::string t = text_of(e);
    a.keys.push_back(key_t(t.begin(), t.end()));
  }
  return a;
}

// The answer holding the keys: a row or a column of elements or strings, or rows.
static Mat mat_of(const set_arg& like, const std::vector<key_t>& keys, bool row) {
  Mat out;
  if (like.rows) {
    out = real_mat(int(keys.size()), like.width);
    for (std::size_t i = 0; i < keys.size(); ++i)
      for (int j = 0; j < like.width; ++j) out.re_w()[std::size_t(j) * keys.size() + i] = m_type(keys[i][j]);
  } else {
    std::vector<double> v;
    for (const key_t& k : keys) v.push_back(k[0]);
    out = row ? row_of(v) : col_of(v);
  }
  out.setstr(like.str);
  out.setlogical(like.logical);
  out.fl_ |= like.cls;
  return out;
}

static Cell cell_of_keys(const std::vector<key_t>& keys, bool row) {
  std::vector<Mat> e;
  for (const key_t& k : keys) e.push_back(TM(std::string(k.begin(), k.end())));
  return cell_of(row ? 1 : int(e.size()), row ? int(e.size()) : 1, e);
}

// unique over keys: the positions (0-based) of the kept keys in answer order
// and, for each key, the 1-based number of its distinct value (sorted order).
struct distinct_t {
  std::vector<std::size_t> keep;
  std::vector<double> which;
};

static distinct_t distinct_keys(const std::vector<key_t>& k, const set_opts& o) {
  std::vector<std::size_t> p(k.size());
  std::iota(p.begin(), p.end(), 0);
  std::stable_sort(p.begin(), p.end(), [&](std::size_t a, std::size_t b) { return key_less(k[a], k[b]); });
  distinct_t d;
  d.which.assign(k.size(), 0);
  double group = 0;
  for (std::size_t t = 0; t < p.size(); ++t) {
    bool starts = t == 0 || !key_same(k[p[t - 1]], k[p[t]]);
    bool ends = t + 1 == p.size() || !key_same(k[p[t]], k[p[t + 1]]);
    if (starts) ++group;
    d.which[p[t]] = group;
    if (o.stable ? starts : o.last ? ends : starts) d.keep.push_back(p[t]);
  }
  if (o.stable) std::sort(d.keep.begin(), d.keep.end());
  return d;
}

static std::vector<key_t> picked(const std::vector<key_t>& k, const std::vector<std::size_t>& at) {
  std::vector<key_t> out;
  for (std::size_t t : at) out.push_back(k[t]);
  return out;
}

static Mat positions_col(const std::vector<std::size_t>& at) {
  std::vector<double> v;
  for (std::size_t t : at) v.push_back(double(t) + 1);
  return col_of(v);
}

// The answers of unique for more than one key; the answer keys come back in
// keys, the third answer only when j is asked for.
static void unique_of(const set_arg& a, const set_opts& o, std::vector<key_t>& keys, Mat& i, Mat* j) {
  distinct_t d = distinct_keys(a.keys, o);
  keys = picked(a.keys, d.keep);
  i = positions_col(d.keep);
  if (!j) return;
  // M leaves the third answer of a stable unique out.
  if (o.stable) warning(CL(TM("unique: third output J is not yet implemented")));
  *j = o.stable ? Mat(nop_t()) : col_of(d.which);
}

// The matches of two sets as M's intersect gives them: positions in a and b
// of each common key, in sorted or (stable) first-appearance order.
static void common_of(const set_arg& a, const set_arg& b, const set_opts& o, std::vector<key_t>& keys,
                      std::vector<std::size_t>& ia, std::vector<std::size_t>& ib) {
  distinct_t da = distinct_keys(a.keys, o), db = distinct_keys(b.keys, o);
  auto by_key = [](const set_arg& s, distinct_t& d) {
    std::stable_sort(d.keep.begin(), d.keep.end(),
                     [&](std::size_t x, std::size_t y) { return key_less(s.keys[x], s.keys[y]); });
  };
  by_key(a, da);
  by_key(b, db);
  for (std::size_t s = 0, t = 0; s < da.keep.size() && t < db.keep.size();) {
    const key_t &x = a.keys[da.keep[s]], &y = b.keys[db.keep[t]];
    if (key_same(x, y)) {
      ia.push_back(da.keep[s++]);
      ib.push_back(db.keep[t++]);
    } else if (key_less(x, y) || std::isnan(x.back())) {
      ++s;
    } else {
      ++t;
    }
  }
  if (o.stable && !ib.empty()) {
    // M sorts ia and turns ib round to start at its smallest position.
    std::sort(ia.begin(), ia.end());
    std::rotate(ib.begin(), std::min_element(ib.begin(), ib.end()), ib.end());
  }
  keys = picked(a.keys, ia);
}

static std::vector<std::size_t> not_in(const set_arg& a, const std::vector<std::size_t>& keep, const set_arg& b) {
  std::vector<key_t> bk = b.keys;
  std::sort(bk.begin(), bk.end(), key_less);
  std::vector<std::size_t> out;
  for (std::size_t t : keep) {
    const key_t& k = a.keys[t];
    auto it = std::lower_bound(bk.begin(), bk.end(), k, key_less);
    if (it == bk.end() || !key_same(*it, k)) out.push_back(t);
  }
  return out;
}

static set_arg joined(const set_arg& a, const set_arg& b) {
  set_arg u = a;
  u.keys.insert(u.keys.end(), b.keys.begin(), b.keys.end());
  u.row_vector = a.row_vector && b.row_vector;
  u.str = a.str && b.str;
  u.logical = a.logical && b.logical;
  return u;
}

// The answers of each function for operands of type A (Mat or Cell), with
// the set built by the matching answer maker.
template <class A> struct set_fns;

// A matrix value may hold a cell ([c, i] = unique(names) into a variable that
// is not known to be a cell): its strings are the set, and the answer is a
// cell held the same way.
template <> struct set_fns<Mat> {
  typedef Mat value;
  static set_arg arg(const Mat& x, const set_opts& o) {
    if (held_sparse(x)) return arg_of(dense(x), o.rows);  // the set of a sparse matrix's elements
    return held_cell(x) ? arg_of(unboxed(x)) : arg_of(x, o.rows);
  }
  static Mat make(const set_arg& like, const std::vector<key_t>& k, bool row) {
    return like.cell ? boxed(cell_of_keys(k, row)) : mat_of(like, k, row);
  }
  static Mat empty(const set_arg& like) { return like.cell ? boxed(cells(0.0)) : Mat(nop_t()); }
};
template <> struct set_fns<Cell> {
  typedef Cell value;
  static set_arg arg(const Cell& x, const set_opts&) { return arg_of(x); }
  static Cell make(const set_arg&, const std::vector<key_t>& k, bool row) { return cell_of_keys(k, row); }
  static Cell empty(const set_arg&) { return cells(0.0); }
};

template <class A>
static void unique_all(const A& x, const std::vector<const Mat*>& opts, A& u, Mat& i, Mat* j) {
  set_opts o = options_of(opts, "unique", true);
  set_arg a = set_fns<A>::arg(x, o);
  if (a.keys.size() <= 1) {
    bool none = a.keys.empty();
    // An empty value with a nonzero size becomes a 0x1 column.
    u = none && !o.rows && (x.rows() || x.cols()) ? set_fns<A>::make(a, {}, false) : x;
    i = none ? Mat(nop_t()) : Mat(1.0);
    if (j) *j = i;
    return;
  }
  std::vector<key_t> keys;
  unique_of(a, o, keys, i, j);
  u = set_fns<A>::make(a, keys, a.row_vector && !o.rows);
}

template <class A>
static void intersect_all(const A& x, const A& y, const std::vector<const Mat*>& opts, A& c, Mat& ia, Mat& ib) {
  set_opts o = options_of(opts, "intersect", false);
  set_arg a = set_fns<A>::arg(x, o), b = set_fns<A>::arg(y, o);
  if (a.empty || b.empty) {
    c = set_fns<A>::empty(a);
    ia = ib = Mat(nop_t());
    return;
  }
  std::vector<key_t> keys;
  std::vector<std::size_t> pa, pb;
  common_of(a, b, o, keys, pa, pb);
  c = set_fns<A>::make(a, keys, a.row_vector && b.row_vector && !o.rows);
  ia = positions_col(pa);
  ib = positions_col(pb);
}

template <class A>
static void setdiff_all(const A& x, const A& y, const std::vector<const Mat*>& opts, A& c, Mat& ia) {
  set_opts o = options_of(opts, "setdiff", false);
  set_arg a = set_fns<A>::arg(x, o), b = set_fns<A>::arg(y, o);
  unique_all(x, opts, c, ia, nullptr);
  if (a.keys.empty() || b.empty) return;
  std::vector<std::size_t> keep = distinct_keys(a.keys, o).keep;
  std::vector<std::size_t> left = not_in(a, keep, b);
  c = set_fns<A>::make(a, picked(a.keys, left), a.row_vector && !o.rows);
  // The index of a single element is 1x1 in M, and empties to 1x0.
  ia = a.keys.size() == 1 && left.empty() ? real_mat(1, 0) : positions_col(left);
}

template <class A>
static void union_all(const A& x, const A& y, const std::vector<const Mat*>& opts, A& c, Mat& ia, Mat& ib) {
  set_opts o = options_of(opts, "union", false);
  set_arg a = set_fns<A>::arg(x, o), b = set_fns<A>::arg(y, o);
  set_arg u = joined(a, b);
  std::size_t na = a.keys.size();
  if (u.keys.empty()) {
    c = set_fns<A>::make(u, {}, u.row_vector && !o.rows);
    ia = ib = real_mat(0, 1);
    return;
  }
  std::vector<std::size_t> keep = distinct_keys(u.keys, o).keep, pa, pb;
  for (std::size_t t : keep) (t < na ? pa : pb).push_back(t < na ? t : t - na);
  c = set_fns<A>::make(u, picked(u.keys, keep), u.row_vector && !o.rows);
  // M selects from a 1x1 index list when the union has one element: an empty
  // selection of it is 0x0, of a longer list 0x1.
  auto selected = [&](const std::vector<std::size_t>& at) {
    return keep.size() == 1 && at.empty() ? Mat(nop_t()) : positions_col(at);
  };
  ia = selected(pa);
  ib = selected(pb);
}

template <class A> static A set_answer(const A& x, const std::vector<const Mat*>& opts) {
  A u;
  Mat i;
  unique_all(x, opts, u, i, nullptr);
  return u;
}
template <class A, class F>
static A pair_answer(F f, const A& a, const A& b, const std::vector<const Mat*>& opts) {
  A c;
  Mat ia, ib;
  f(a, b, opts, c, ia, ib);
  return c;
}
template <class A> static A diff_answer(const A& a, const A& b, const std::vector<const Mat*>& opts) {
  A c;
  Mat ia;
  setdiff_all(a, b, opts, c, ia);
  return c;
}

}  // namespace zl

// The forms of each function: one answer, or several through i_o; options
// ("rows", "stable", ...) follow the operands.
#define ZL_SET_FORMS(A)                                                                          \
  A unique(const A& x) { return zl::set_answer(x, {}); }                                          \
  A unique(const A& x, const Mat& o) { return zl::set_answer(x, {&o}); }                         \
  A unique(const A& x, const Mat& o, const Mat& p) { return zl::set_answer(x, {&o, &p}); }       \
  void unique(const A& x, i_o_t, A& u, Mat& i) { zl::unique_all(x, {}, u, i, nullptr); }        \
  void unique(const A& x, const Mat& o, i_o_t, A& u, Mat& i) { zl::unique_all(x, {&o}, u, i, nullptr); } \
  void unique(const A& x, const Mat& o, const Mat& p, i_o_t, A& u, Mat& i) {                     \
    zl::unique_all(x, {&o, &p}, u, i, nullptr);                                                  \
  }                                                                                              \
  void unique(const A& x, i_o_t, A& u, Mat& i, Mat& j) { zl::unique_all(x, {}, u, i, &j); }     \
  void unique(const A& x, const Mat& o, i_o_t, A& u, Mat& i, Mat& j) { zl::unique_all(x, {&o}, u, i, &j); } \
  void unique(const A& x, const Mat& o, const Mat& p, i_o_t, A& u, Mat& i, Mat& j) {             \
    zl::unique_all(x, {&o, &p}, u, i, &j);                                                       \
  }                                                                                              \
  A intersect(const A& a, const A& b) { return zl::pair_answer(zl::intersect_all<A>, a, b, {}); } \
  A intersect(const A& a, const A& b, const Mat& o) { return zl::pair_answer(zl::intersect_all<A>, a, b, {&o}); } \
  void intersect(const A& a, const A& b, i_o_t, A& c, Mat& ia) { zl::intersect_all(a, b, {}, c, ia, junkM); } \
  void intersect(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia) {                   \
    zl::intersect_all(a, b, {&o}, c, ia, junkM);                                                 \
  }                                                                                              \
  void intersect(const A& a, const A& b, i_o_t, A& c, Mat& ia, Mat& ib) { zl::intersect_all(a, b, {}, c, ia, ib); } \
  void intersect(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia, Mat& ib) {          \
    zl::intersect_all(a, b, {&o}, c, ia, ib);                                                    \
  }                                                                                              \
  A union_(const A& a, const A& b) { return zl::pair_answer(zl::union_all<A>, a, b, {}); }       \
  A union_(const A& a, const A& b, const Mat& o) { return zl::pair_answer(zl::union_all<A>, a, b, {&o}); } \
  void union_(const A& a, const A& b, i_o_t, A& c, Mat& ia) { zl::union_all(a, b, {}, c, ia, junkM); } \
  void union_(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia) { zl::union_all(a, b, {&o}, c, ia, junkM); } \
  void union_(const A& a, const A& b, i_o_t, A& c, Mat& ia, Mat& ib) { zl::union_all(a, b, {}, c, ia, ib); } \
  void union_(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia, Mat& ib) {             \
    zl::union_all(a, b, {&o}, c, ia, ib);                                                        \
  }                                                                                              \
  A setdiff(const A& a, const A& b) { return zl::diff_answer(a, b, {}); }                        \
  A setdiff(const A& a, const A& b, const Mat& o) { return zl::diff_answer(a, b, {&o}); }        \
  void setdiff(const A& a, const A& b, i_o_t, A& c, Mat& ia) { zl::setdiff_all(a, b, {}, c, ia); } \
  void setdiff(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia) { zl::setdiff_all(a, b, {&o}, c, ia); }
ZL_SET_FORMS(Mat)
ZL_SET_FORMS(Cell)
#undef ZL_SET_FORMS

// ismember(a, s, 'rows'): for each row of a, whether s holds it and the last
// row of s that does.
void ismember(const Mat& a, const Mat& s, const Mat& rows, i_o_t, Mat& tf, Mat& loc) {
  if (!zl::options_of({&rows}, "ismember", false).rows) zl::rt_error("ismember: invalid option");
  if (a.cols() != s.cols() && !a.isempty() && !s.isempty())
    zl::rt_error("ismember: number of columns in A and S must match");
  zl::set_arg x = zl::arg_of(a, true), y = zl::arg_of(s, true);
  zl::members(x.keys, y.keys, [](const zl::key_t& k) { return k; }, a.rows(), 1, tf, loc);
}
Mat ismember(const Mat& a, const Mat& s, const Mat& rows) {
  Mat tf, loc;
  ismember(a, s, rows, i_o, tf, loc);
  return tf;
}
