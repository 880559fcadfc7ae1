// Set membership: ismember of numbers and of strings in cells of strings.
#include <string>
#include <vector>

#include "fns/util.h"

namespace zl {

// For each element of a, its membership and its last position in s (0 when
// absent), as M finds it by a search of the sorted set.
template <class E, class K> static void members(const std::vector<E>& a, const std::vector<E>& s, K key,
                                               int rows, int cols, Mat& tf, Mat& loc) {
  tf = bool_mat(rows, cols);
  loc = real_mat(rows, cols);
  for (std::size_t k = 0; k < a.size(); ++k)
    for (std::size_t t = s.size(); t-- > 0;)
      if (key(a[k]) == key(s[t])) {
        tf.re_w()[k] = 1;
        loc.re_w()[k] = double(t) + 1;
        break;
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
