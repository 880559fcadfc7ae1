// The constants of M (pi, Inf, NaN, eps, flintmax, realmax, realmin, i, j), alone or as matrices.
#include <cfloat>
#include <cmath>

#include "core/classes.h"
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

// A constant of a floating class named by the only argument: pi('single').
static Mat class_constant(const Mat& cls, double dv, double sv, const char* who) {
  nclass c;
  if (!class_from_text(text_of(cls), c) || is_int_class(c)) rt_error(std::string(who) + ": invalid class name");
  Mat x(m_type(c == nclass::single ? sv : dv));
  set_class(x, c);
  return x;
}

// eps(x): the distance from |x| to the next larger double (or single).
static double spacing(double v, bool single) {
  if (!std::isfinite(v)) return NAN;
  v = std::fabs(v);
  if (single) {
    if (v < FLT_MIN) return std::ldexp(1.0, -149);
    return double(std::nextafter(float(v), INFINITY)) - double(float(v));
  }
  if (v < DBL_MIN) return std::ldexp(1.0, -1074);
  return std::nextafter(v, INFINITY) - v;
}

}  // namespace zl

#define ZL_CONSTANT(NAME, VALUE, SINGLE)                                                   \
  Mat NAME() { return Mat(m_type(VALUE)); }                                               \
  Mat NAME(const Mat& n) {                                                                \
    if (n.isstr()) return zl::class_constant(n, VALUE, SINGLE, #NAME);                     \
    return zl::constant(n, VALUE, #NAME);                                                 \
  }                                                                                       \
  Mat NAME(const Mat& r, const Mat& c) {                                                  \
    return zl::filled_with(zl::count_of(r, #NAME), zl::count_of(c, #NAME), m_type(VALUE)); \
  }
ZL_CONSTANT(pi, M_PI, float(M_PI))
ZL_CONSTANT(flintmax, 9007199254740992.0, 16777216.0)
ZL_CONSTANT(Inf, INFINITY, INFINITY)
ZL_CONSTANT(inf, INFINITY, INFINITY)
ZL_CONSTANT(NaN, NAN, NAN)
ZL_CONSTANT(nan, NAN, NAN)
ZL_CONSTANT(realmax, DBL_MAX, FLT_MAX)
ZL_CONSTANT(realmin, DBL_MIN, FLT_MIN)
#undef ZL_CONSTANT

Mat eps() { return Mat(m_type(DBL_EPSILON)); }
// eps(x) for a matrix of values, eps('single'); eps(n) with a size is not
// taken by M for one argument.
Mat eps(const Mat& x) {
  if (x.isstr()) return zl::class_constant(x, DBL_EPSILON, FLT_EPSILON, "eps");
  bool single = zl::class_of(x) == zl::nclass::single;
  Mat out = zl::real_mat(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) out.re_w()[k] = m_type(zl::spacing(x.re()[k], single));
  if (single) zl::set_class(out, zl::nclass::single);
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
