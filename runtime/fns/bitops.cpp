// Bit operations on nonnegative integers held in doubles (up to 2^53).
#include <cmath>
#include <cstdint>

#include "fns/util.h"

namespace zl {

static std::uint64_t bits_of(double v, const char* who) {
  if (v < 0 || v != std::floor(v) || v > 9007199254740992.0)
    rt_error(std::string(who) + ": inputs must be non-negative integers");
  return std::uint64_t(v);
}

template <class F> static Mat bitwise(const char* who, const Mat& a, const Mat& b, F f) {
  int rows, cols;
  broadcast(who, a, b, rows, cols);
  Mat out = real_mat(rows, cols);
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i)
      out.re_w()[std::size_t(j) * rows + i] = m_type(f(at_b(a, i, j), at_b(b, i, j)));
  return out;
}

}  // namespace zl

Mat bitand_(const Mat& a, const Mat& b) {
  return zl::bitwise("bitand", a, b, [](double x, double y) {
    return double(zl::bits_of(x, "bitand") & zl::bits_of(y, "bitand"));
  });
}

Mat bitor_(const Mat& a, const Mat& b) {
  return zl::bitwise("bitor", a, b, [](double x, double y) {
    return double(zl::bits_of(x, "bitor") | zl::bits_of(y, "bitor"));
  });
}

Mat bitxor(const Mat& a, const Mat& b) {
  return zl::bitwise("bitxor", a, b, [](double x, double y) {
    return double(zl::bits_of(x, "bitxor") ^ zl::bits_of(y, "bitxor"));
  });
}

// Shifts left for n > 0 and right for n < 0; bits beyond 53 are dropped, as
// M keeps doubles' integers.
Mat bitshift(const Mat& a, const Mat& n) {
  return zl::bitwise("bitshift", a, n, [](double x, double s) {
    std::uint64_t v = zl::bits_of(x, "bitshift");
    const std::uint64_t mask = (std::uint64_t(1) << 53) - 1;
    if (s >= 64 || s <= -64) return 0.0;
    int k = int(s);
    return double(k >= 0 ? (v << k) & mask : v >> -k);
  });
}
