// Element-wise math functions; results leave the reals where M's do (sqrt(-1)).
#include "core/classes.h"
#include "core/internal.h"
#include "core/sparse.h"

#include <cmath>
#include <complex>

typedef std::complex<double> cplx;

namespace zl {

// Applies f to every element; a complex input, or a real input for which
// leaves(x) holds, goes through the complex form g.
template <class F, class G, class L>
static Mat map(const Mat& x, F f, G g, L leaves) {
  if (x.is_real_scalar() && !leaves(double(x.re()[0]))) return Mat(m_type(f(double(x.re()[0]))));
  if (x.box_ && held_sparse(x)) {
    // A sparse matrix stays sparse: where f keeps zeros and the reals, only
    // its stored elements are mapped; a complex result is full.
    const sparse_t& s = sparse_of(x);
    bool real = f(0.0) == 0.0;
    for (std::size_t k = 0; k < s.nnz() && real; ++k) real = !leaves(s.v[k]);
    if (real) return boxed(sparse_mapped(s, [&](double v) { return double(f(v)); }));
    Mat out = map(full_of(s), f, g, leaves);
    return out.isc() ? out : boxed(to_sparse(out));
  }
  bool cpx = x.isc();
  for (std::size_t k = 0, n = x.numel(); k < n && !cpx; ++k) cpx = leaves(double(x.re()[k]));
  Mat out;
  out.alloc_uninit(x.rows(), x.cols(), cpx);
  m_type* d = out.re_w();
  m_type* di = cpx ? out.im_w() : nullptr;
  for (std::size_t k = 0, n = x.numel(); k < n; ++k) {
    if (!cpx) {
      d[k] = m_type(f(double(x.re()[k])));
      continue;
    }
    cplx z = g(cplx(x.re()[k], x.isc() ? x.im()[k] : 0));
    d[k] = m_type(z.real());
    di[k] = m_type(z.imag());
  }
  out.narrow();
  out.same_shape(x);
  if (class_of(x) == nclass::single) apply_class(out, nclass::single);  // math on a single stays single
  return out;
}

// The result of a function that keeps its argument's class (abs, sign, the
// rounding functions): an integer or single stays one.
static Mat keep_class(const Mat& x, Mat out) {
  apply_class(out, class_of(x));
  return out;
}

static bool never(double) { return false; }

// M takes asin and acos of a real beyond [-1,1] on the side of the branch cut
// that gives asin(2) = 1.5708 - 1.3170i and asin(-2) = -1.5708 + 1.3170i.
static cplx cut_side(cplx z) {
  return z.imag() == 0 ? cplx(z.real(), z.real() > 0 ? -0.0 : 0.0) : z;
}

// A real result from a real or complex element.
template <class F> static Mat to_real(const Mat& x, F f) {
  if (x.is_real_scalar()) return Mat(m_type(f(cplx(x.re()[0], 0))));
  if (x.box_ && held_sparse(x)) return to_real(full_of(sparse_of(x)), f);
  Mat out;
  out.alloc_uninit(x.rows(), x.cols());
  m_type* d = out.re_w();
  for (std::size_t k = 0, n = x.numel(); k < n; ++k)
    d[k] = m_type(f(cplx(x.re()[k], x.isc() ? x.im()[k] : 0)));
  out.same_shape(x);
  if (class_of(x) == nclass::single) apply_class(out, nclass::single);
  return out;
}

template <class F> static Mat test(const Mat& x, F f) {
  Mat out = to_real(x, f);
  out.setlogical(true);
  return out;
}

// Rounding functions work on the real and imaginary parts separately.
template <class F> static Mat parts(const Mat& x, F f) {
  return keep_class(x, map(x, f, [&](cplx z) { return cplx(f(z.real()), f(z.imag())); }, never));
}

template <class F> static Mat zip(const char* who, const Mat& a, const Mat& b, F f) {
  if (a.is_real_scalar() && b.is_real_scalar())
    return Mat(m_type(f(double(a.re()[0]), double(b.re()[0]))));
  if (held_sparse(a) || held_sparse(b)) return zip(who, dense(a), dense(b), f);
  if (a.isc() || b.isc()) rt_error(std::string(who) + ": not defined for complex numbers");
  int r, c;
  broadcast_shape(who, a, b, r, c);
  Mat out;
  out.alloc_uninit(r, c);
  m_type* d = out.re_w();
  for (int j = 0; j < c; ++j)
    for (int i = 0; i < r; ++i)
      d[std::size_t(j) * r + i] = m_type(f(double(a.re()[bpos(a, i, j)]), double(b.re()[bpos(b, i, j)])));
  return out;
}

}  // namespace zl

using zl::map;
using zl::never;

Mat abs(const Mat& x) {
  if (!x.isc())
    return zl::keep_class(x, map(x, [](double v) { return std::fabs(v); }, [](cplx z) { return z; }, never));
  return zl::to_real(x, [](cplx z) { return std::abs(z); });
}
Mat sign(const Mat& x) {
  return zl::keep_class(x, map(x, [](double v) { return v != v ? v : double((v > 0) - (v < 0)); },  // sign(NaN) is NaN
                               [](cplx z) { return z == 0.0 ? z : z / std::abs(z); }, never));
}
Mat sqrt(const Mat& x) {
  return map(x, [](double v) { return std::sqrt(v); }, [](cplx z) { return std::sqrt(z); },
             [](double v) { return v < 0; });
}
Mat exp(const Mat& x) {
  return map(x, [](double v) { return std::exp(v); }, [](cplx z) { return std::exp(z); }, never);
}
Mat log(const Mat& x) {
  return map(x, [](double v) { return std::log(v); }, [](cplx z) { return std::log(z); },
             [](double v) { return v < 0; });
}
Mat log2(const Mat& x) {
  return map(x, [](double v) { return std::log2(v); },
             [](cplx z) { return std::log(z) / std::log(2.0); }, [](double v) { return v < 0; });
}
Mat log10(const Mat& x) {
  return map(x, [](double v) { return std::log10(v); }, [](cplx z) { return std::log10(z); },
             [](double v) { return v < 0; });
}
Mat sin(const Mat& x) {
  return map(x, [](double v) { return std::sin(v); }, [](cplx z) { return std::sin(z); }, never);
}
Mat cos(const Mat& x) {
  return map(x, [](double v) { return std::cos(v); }, [](cplx z) { return std::cos(z); }, never);
}
Mat tan(const Mat& x) {
  return map(x, [](double v) { return std::tan(v); }, [](cplx z) { return std::tan(z); }, never);
}
Mat asin(const Mat& x) {
  return map(x, [](double v) { return std::asin(v); }, [](cplx z) { return std::asin(zl::cut_side(z)); },
             [](double v) { return std::fabs(v) > 1; });
}
Mat acos(const Mat& x) {
  return map(x, [](double v) { return std::acos(v); }, [](cplx z) { return std::acos(zl::cut_side(z)); },
             [](double v) { return std::fabs(v) > 1; });
}
Mat atan(const Mat& x) {
  return map(x, [](double v) { return std::atan(v); }, [](cplx z) { return std::atan(z); }, never);
}
Mat sinh(const Mat& x) {
  return map(x, [](double v) { return std::sinh(v); }, [](cplx z) { return std::sinh(z); }, never);
}
Mat cosh(const Mat& x) {
  return map(x, [](double v) { return std::cosh(v); }, [](cplx z) { return std::cosh(z); }, never);
}
Mat tanh(const Mat& x) {
  return map(x, [](double v) { return std::tanh(v); }, [](cplx z) { return std::tanh(z); }, never);
}
Mat floor(const Mat& x) { return zl::parts(x, [](double v) { return std::floor(v); }); }
Mat ceil(const Mat& x) { return zl::parts(x, [](double v) { return std::ceil(v); }); }
Mat round(const Mat& x) { return zl::parts(x, [](double v) { return std::round(v); }); }
Mat fix(const Mat& x) { return zl::parts(x, [](double v) { return std::trunc(v); }); }
Mat real(const Mat& x) { return zl::to_real(x, [](cplx z) { return z.real(); }); }
Mat imag(const Mat& x) { return zl::to_real(x, [](cplx z) { return z.imag(); }); }
Mat conj(const Mat& x) {
  Mat out = double_(x);
  if (out.isc()) {
    m_type* di = out.im_w();
    for (std::size_t k = 0, n = out.numel(); k < n; ++k) di[k] = -di[k];
  }
  return out;
}
Mat angle(const Mat& x) { return zl::to_real(x, [](cplx z) { return std::arg(z); }); }
Mat isnan(const Mat& x) {
  return zl::test(x, [](cplx z) { return std::isnan(z.real()) || std::isnan(z.imag()); });
}
Mat isinf(const Mat& x) {
  return zl::test(x, [](cplx z) { return std::isinf(z.real()) || std::isinf(z.imag()); });
}
Mat isfinite(const Mat& x) {
  return zl::test(x, [](cplx z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); });
}
Mat atan2(const Mat& y, const Mat& x) {
  return zl::zip("atan2", y, x, [](double a, double b) { return std::atan2(a, b); });
}
Mat hypot(const Mat& a, const Mat& b) {
  if (a.isc() || b.isc()) return hypot(abs(a), abs(b));  // of the magnitudes
  return zl::zip("hypot", a, b, [](double p, double q) { return std::hypot(p, q); });
}

// mod takes the sign of the divisor, rem that of the dividend; for y = 0 mod
// gives x and rem NaN.
// A quotient within a few ulps of an integer counts as that integer.
static double whole_quotient(double x, double y, bool toward_floor) {
  double q = x / y, rq = std::round(q);
  if (std::fabs(q - rq) < std::fabs(rq) * 4e-16) return rq;
  return toward_floor ? std::floor(q) : std::trunc(q);
}
// mod and rem of integers keep the class (mod(int8(-7), 3) is int8 2): the
// remainder of two integers is exact in doubles.
static Mat remainder_class(const char* who, const Mat& a, const Mat& b, Mat out) {
  zl::nclass ca = zl::class_of(a), cb = zl::class_of(b);
  if (zl::is_int_class(ca) && zl::is_int_class(cb) && ca != cb)
    zl::rt_error(std::string(who) + ": cannot combine " + zl::class_text(ca) + " and " + zl::class_text(cb));
  zl::apply_class(out, zl::is_int_class(ca) ? ca : zl::is_int_class(cb) ? cb : zl::nclass::single);
  return out;
}
Mat mod(const Mat& a, const Mat& b) {
  if ((a.fl_ | b.fl_) & zl::F_CLS) return remainder_class("mod", a, b, mod(zl::untagged(a), zl::untagged(b)));
  return zl::zip("mod", a, b, [](double x, double y) {
    if (y == 0) return x;
    double r = x - whole_quotient(x, y, true) * y;
    r = (r != 0 && (r < 0) != (y < 0)) ? r + y : r;
    return x != y ? std::copysign(r, y) : r;  // a zero takes the divisor's sign
  });
}
Mat rem(const Mat& a, const Mat& b) {
  if ((a.fl_ | b.fl_) & zl::F_CLS) return remainder_class("rem", a, b, rem(zl::untagged(a), zl::untagged(b)));
  return zl::zip("rem", a, b, [](double x, double y) {
    if (y == 0) return std::nan("");
    double r = x - whole_quotient(x, y, false) * y;
    return x != y ? std::copysign(r, x) : r;  // a zero takes the dividend's sign
  });
}
