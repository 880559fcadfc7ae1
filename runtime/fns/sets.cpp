// Sets of numbers and of strings in cells: ismember, union, intersect, setdiff.
#include <algorithm>
#include <string>
#include <vector>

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
void ismember(const Mat& a, const Mat& s, i_o_t, Mat& tf, Mat& loc) {
  zl::members(zl::values_of(a), zl::values_of(s), zl::value, a.rows(), a.cols(), tf, loc);
}

// A string against a cell of strings is one answer for the whole string.
Mat ismember(const Mat& a, const Cell& s) {
  Mat tf, loc;
  ismember(a, s, i_o, tf, loc);
  return tf;
}
void ismember(const Mat& a, const Cell& s, i_o_t, Mat& tf, Mat& loc) {
  zl::members(std::vector<Mat>{a}, zl::elements_of(s), zl::text, 1, 1, tf, loc);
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

// The sorted distinct values of x, and of a cell of strings.
static std::vector<double> value_set(const Mat& x) {
  std::vector<double> v = values_of(x);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}
static std::vector<std::string> text_set(const Cell& x) {
  std::vector<std::string> v;
  for (const Mat& e : elements_of(x)) v.push_back(text_of(e));
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

static Mat vector_of(const std::vector<double>& v, bool row) { return row ? row_of(v) : col_of(v); }
static Cell cell_vector(const std::vector<std::string>& v, bool row) {
  std::vector<Mat> e;
  for (const std::string& s : v) e.push_back(TM(s));
  return cell_of(row ? 1 : int(v.size()), row ? int(v.size()) : 1, e);
}

// The elements of the sorted set a that are (keep) or are not in the sorted set b.
template <class T> static std::vector<T> filtered(const std::vector<T>& a, const std::vector<T>& b, bool keep) {
  std::vector<T> out;
  for (const T& e : a)
    if (std::binary_search(b.begin(), b.end(), e) == keep) out.push_back(e);
  return out;
}

template <class T> static std::vector<T> joined(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  return a;
}

}  // namespace zl

// Sets come back sorted; as a row when both arguments are rows (setdiff: when
// its first argument is one), else as a column.
Mat union_(const Mat& a, const Mat& b) {
  return zl::vector_of(zl::joined(zl::value_set(a), zl::value_set(b)), a.rows() == 1 && b.rows() == 1);
}
Cell union_(const Cell& a, const Cell& b) {
  return zl::cell_vector(zl::joined(zl::text_set(a), zl::text_set(b)), a.rows() == 1 && b.rows() == 1);
}
Mat intersect(const Mat& a, const Mat& b) {
  if (a.isempty() || b.isempty()) return Mat(zl::nop_t());
  return zl::vector_of(zl::filtered(zl::value_set(a), zl::value_set(b), true), a.rows() == 1 && b.rows() == 1);
}
Cell intersect(const Cell& a, const Cell& b) {
  if (a.isempty() || b.isempty()) return cells(0.0);
  return zl::cell_vector(zl::filtered(zl::text_set(a), zl::text_set(b), true), a.rows() == 1 && b.rows() == 1);
}
Mat setdiff(const Mat& a, const Mat& b) {
  if (a.isempty()) return unique(a);
  return zl::vector_of(zl::filtered(zl::value_set(a), zl::value_set(b), false), a.rows() == 1);
}
Cell setdiff(const Cell& a, const Cell& b) {
  if (a.isempty()) return a;
  return zl::cell_vector(zl::filtered(zl::text_set(a), zl::text_set(b), false), a.rows() == 1);
}
