// Further element-wise functions (erf, erfc, erfinv, log1p, expm1, nextpow2, degree conversions) and sortrows.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

template <class F> static Mat each_real(const Mat& x, const char* who, F f) {
  if (held_sparse(x)) {
    // Sparse stays sparse; only the stored elements are mapped where f(0) is 0.
    if (f(0.0) == 0) return boxed(sparse_mapped(sparse_of(x), [&](double v) { return double(f(v)); }));
    return resparse(each_real(dense(x), who, f));
  }
  if (x.isc()) rt_error(std::string(who) + ": not defined for complex arguments");
  Mat out = real_mat(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) out.re_w()[k] = m_type(f(double(x.re()[k])));
  return out;
}

// The smallest n with 2^n >= |v|, as ceil(log2(|v|)); 0 for 0.
static double next_power(double v) { return v == 0 ? 0 : std::ceil(std::log2(std::fabs(v))); }

static Mat angle_units(const Mat& x, double factor, const char* message) {
  if (x.isstr() || x.islogical()) rt_error(message);
  return x * factor;
}

// The inverse of erf: a rational first guess (centre and tails), then one
// step of Halley's method, which gives full precision.
static double inverse_erf(double x) {
  static const double a[] = {-2.806989788730439e+01, 1.562324844726888e+02, -1.951109208597547e+02,
                             9.783370457507161e+01, -2.168328665628878e+01, 1.772453850905516e+00};
  static const double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                             6.680131188771972e+01, -1.328068155288572e+01};
  static const double c[] = {-5.504751339936943e-03, -2.279687217114118e-01, -1.697592457770869e+00,
                             -1.802933168781950e+00, 3.093354679843505e+00, 2.077595676404383e+00};
  static const double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                             3.754408661907416e+00};
  const double half_sqrt_pi = 8.862269254527579e-01;
  double ax = std::fabs(x), y;
  if (ax <= 0.95150) {
    double q = 0.5 * x, r = q * q;
    double yn = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q;
    double yd = ((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0;
    y = yn / yd;
  } else if (ax < 1.0) {
    double q = std::sqrt(-2 * std::log(0.5 * (1 - ax)));
    double yn = ((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5];
    double yd = (((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0;
    y = yn / yd * (x < 0 ? 1 : -1);
  } else if (ax == 1.0) {
    return std::copysign(INFINITY, x);
  } else {
    return NAN;
  }
  double u = (std::erf(y) - x) * half_sqrt_pi * std::exp(y * y);
  return y - u / (1 + y * u);
}

// NaN sorts after every number, in either direction, as in sort.
static bool before(double x, double y) { return (std::isnan(y) && !std::isnan(x)) || x < y; }

// The order of the rows of a by the columns in cols (1-based; a negative
// column sorts descending), stable for equal rows.
static std::vector<int> row_order(const Mat& a, const std::vector<int>& cols) {
  std::vector<int> p(a.rows());
  std::iota(p.begin(), p.end(), 0);
  std::stable_sort(p.begin(), p.end(), [&](int r, int s) {
    for (int c : cols) {
      std::size_t j = std::size_t(std::abs(c) - 1) * a.rows();
      double x = a.re()[j + r], y = a.re()[j + s];
      if (before(x, y) || before(y, x)) return c > 0 ? before(x, y) : before(y, x);
    }
    return false;
  });
  return p;
}

static void sorted_rows(const Mat& a, const Mat* spec, Mat& s, Mat& k) {
  std::vector<int> cols;
  if (spec)
    for (double v : values_of(*spec)) {
      if (v == 0 || std::fabs(v) > a.cols() || v != std::floor(v))
        rt_error("sortrows: all elements of C must be in the range [1, columns (A)]");
      cols.push_back(int(v));
    }
  else
    for (int j = 1; j <= a.cols(); ++j) cols.push_back(j);
  std::vector<int> p = row_order(a, cols);
  s = Mat(a.isc() ? 1 : 0, a.rows(), a.cols());
  std::vector<double> idx;
  for (int i = 0; i < a.rows(); ++i) {
    idx.push_back(p[i] + 1);
    for (int j = 0; j < a.cols(); ++j) {
      std::size_t to = std::size_t(j) * a.rows() + i, from = std::size_t(j) * a.rows() + p[i];
      s.re_w()[to] = a.re()[from];
      if (a.isc()) s.im_w()[to] = a.im()[from];
    }
  }
  s.fl_ |= a.fl_ & zl::F_ELEM;
  k = col_of(idx);
}

}  // namespace zl

Mat erf(const Mat& x) { return zl::each_real(x, "erf", [](double v) { return std::erf(v); }); }
Mat erfinv(const Mat& x) { return zl::each_real(x, "erfinv", zl::inverse_erf); }
Mat erfc(const Mat& x) { return zl::each_real(x, "erfc", [](double v) { return std::erfc(v); }); }
// sinc(x) = sin(pi x) / (pi x), 1 at 0, computed as M writes it.
Mat sinc(const Mat& x) {
  if (zl::held_sparse(x)) return sinc(zl::dense(x));  // full, as M gives it
  return zl::each_real(x, "sinc", [](double v) { return v == 0 ? 1.0 : std::sin(M_PI * v) / (M_PI * v); });
}
Mat expm1(const Mat& x) { return zl::each_real(x, "expm1", [](double v) { return std::expm1(v); }); }
// Below -1 the logarithm is complex, as log gives it.
Mat log1p(const Mat& x) {
  for (std::size_t k = 0; k < x.numel(); ++k)
    if (x.isc() || x.re()[k] < -1) return log(1.0 + x);
  return zl::each_real(x, "log1p", [](double v) { return std::log1p(v); });
}
// [f, e] = log2(x): x = f * 2^e with 0.5 <= |f| < 1; f = x and e = 0 for 0,
// Inf and NaN.
void log2(const Mat& x, i_o_t, Mat& f, Mat& e) {
  f = zl::real_mat(x.rows(), x.cols());
  e = zl::real_mat(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) {
    int exponent = 0;
    double v = x.re()[k];
    f.re_w()[k] = m_type(std::isfinite(v) ? std::frexp(v, &exponent) : v);
    e.re_w()[k] = m_type(exponent);
  }
}

Mat nextpow2(const Mat& x) { return zl::each_real(x, "nextpow2", zl::next_power); }
// pow2(x) = 2.^x; pow2(f, e) = f .* 2.^e, exact: 2^e is a power of two.
Mat pow2(const Mat& x) { return power(Mat(2.0), x); }
Mat pow2(const Mat& f, const Mat& e) { return times(f, power(Mat(2.0), e)); }
Mat deg2rad(const Mat& x) {
  return zl::angle_units(x, M_PI / 180, "deg2rad: DEG must be a floating point class (double or single)");
}
Mat rad2deg(const Mat& x) {
  return zl::angle_units(x, 180 / M_PI, "rad2deg: RAD must be a floating point class (double or single)");
}

Mat sortrows(const Mat& a) {
  if (zl::held_sparse(a)) return zl::resparse(sortrows(zl::dense(a)));
  Mat s, k;
  zl::sorted_rows(a, nullptr, s, k);
  return s;
}
Mat sortrows(const Mat& a, const Mat& cols) {
  if (zl::held_sparse(a)) return zl::resparse(sortrows(zl::dense(a), cols));
  Mat s, k;
  zl::sorted_rows(a, &cols, s, k);
  return s;
}
void sortrows(const Mat& a, i_o_t, Mat& s, Mat& k) { zl::sorted_rows(a, nullptr, s, k); }
void sortrows(const Mat& a, const Mat& cols, i_o_t, Mat& s, Mat& k) { zl::sorted_rows(a, &cols, s, k); }
