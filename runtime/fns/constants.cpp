// The constants of M (pi, Inf, NaN, eps, flintmax, realmax, realmin, i, j), alone or as matrices.
#include <cfloat>
#include <cmath>

#include "fns/util.h"

namespace zl {

static Mat constant(const Mat& n, m_type v, const char* who) {
  int r, c;
  if (n.numel() >= 2) {
    r = count_of(Mat(n.re()[0]), who);
    c = count_of(Mat(n.re()[1]), who);
  } else {
    r = c = count_of(n, who);
  }
  return filled_with(r, c, v);
}

// eps(x): the distance from |x| to the next larger double.
static m_type spacing(m_type v) {
  if (!std::isfinite(v)) return NAN;
  v = std::fabs(v);
  if (v < DBL_MIN) return std::ldexp(1.0, -1074);
  return std::nextafter(v, INFINITY) - v;
}

}  // namespace zl

#define ZL_CONSTANT(NAME, VALUE)                                                          \
  Mat NAME() { return Mat(m_type(VALUE)); }                                               \
  Mat NAME(const Mat& n) { return zl::constant(n, VALUE, #NAME); }                        \
  Mat NAME(const Mat& r, const Mat& c) {                                                  \
    return zl::filled_with(zl::count_of(r, #NAME), zl::count_of(c, #NAME), m_type(VALUE)); \
  }
ZL_CONSTANT(pi, M_PI)
ZL_CONSTANT(flintmax, 9007199254740992.0)
ZL_CONSTANT(Inf, INFINITY)
ZL_CONSTANT(inf, INFINITY)
ZL_CONSTANT(NaN, NAN)
ZL_CONSTANT(nan, NAN)
ZL_CONSTANT(realmax, DBL_MAX)
ZL_CONSTANT(realmin, DBL_MIN)
#undef ZL_CONSTANT

Mat eps() { return Mat(m_type(DBL_EPSILON)); }
// eps(x) for a matrix of values; eps(n) with a size is not taken by M for one argument.
Mat eps(const Mat& x) {
  Mat out = zl::real_mat(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) out.re_w()[k] = zl::spacing(x.re()[k]);
  return out;
}
Mat eps(const Mat& r, const Mat& c) {
  return zl::filled_with(zl::count_of(r, "eps"), zl::count_of(c, "eps"), m_type(DBL_EPSILON));
}

Mat i() {
  Mat z(1, 1, 1);
  z.i() = 1;
  return z;
}
Mat j() { return i(); }
