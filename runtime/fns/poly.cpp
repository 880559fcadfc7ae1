// Polynomials and signals: polyfit, polyval, roots, conv, filter, trapz and interp1.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fns/util.h"

namespace zl {

typedef std::vector<double> vec;

static void real_vector(const Mat& x, const char* who, const char* what) {
  if (!x.isempty() && x.rows() != 1 && x.cols() != 1)
    rt_error(std::string(who) + ": " + what + " must be a vector");
}

// Direct form II transposed over one signal, coefficients already divided by a(1).
static vec filtered(const vec& b, const vec& a, const vec& x) {
  std::size_t n = std::max(a.size(), b.size());
  vec bb(b), aa(a), z(n, 0.0), y(x.size());
  bb.resize(n, 0.0);
  aa.resize(n, 0.0);
  for (std::size_t k = 0; k < x.size(); ++k) {
    y[k] = bb[0] * x[k] + z[0];
    for (std::size_t t = 1; t < n; ++t) z[t - 1] = bb[t] * x[k] + z[t] - aa[t] * y[k];
  }
  return y;
}

// M's NA, the missing value that interp1 gives outside the table: a NaN with
// its own bit pattern, which M prints as "NA".
static double missing_value() {
  const std::uint64_t bits = 0x7FF840F440000000ULL;
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Linear (or nearest) value at q of the table x -> y, x ascending; NA outside.
static double lookup(const vec& x, const vec& y, double q, bool nearest) {
  std::size_t n = x.size();
  if (std::isnan(q) || q < x[0] || q > x[n - 1]) return missing_value();
  std::size_t k = 0;
  while (k + 2 < n && q >= x[k + 1]) ++k;
  if (n == 1) return y[0];
  double t = (q - x[k]) / (x[k + 1] - x[k]);
  if (nearest) return t < 0.5 ? y[k] : y[k + 1];
  return q == x[k + 1] ? y[k + 1] : y[k] + t * (y[k + 1] - y[k]);
}

// The area under y over x by trapezoids, along the first dimension that is not 1.
static double trapezoids(const vec& x, const vec& y) {
  double s = 0;
  for (std::size_t k = 1; k < y.size(); ++k) s += (x[k] - x[k - 1]) * (y[k] + y[k - 1]) / 2;
  return s;
}

static Mat trapz_of(const Mat* xs, const Mat& y) {
  bool by_rows = y.rows() == 1;
  int len = by_rows ? y.cols() : y.rows(), count = by_rows ? 1 : y.cols();
  if (xs && int(xs->numel()) != len) rt_error("trapz: length of X and length of Y along DIM must match");
  vec x(len);
  for (int k = 0; k < len; ++k) x[k] = xs ? xs->re()[k] : k + 1;
  vec out;
  for (int c = 0; c < count; ++c) {
    vec v(y.re() + std::size_t(c) * len, y.re() + std::size_t(c + 1) * len);
    out.push_back(trapezoids(x, v));
  }
  if (y.isempty() && y.rows() == 0 && y.cols() == 0) return Mat(0.0);
  return row_of(out);
}

}  // namespace zl

using zl::values_of;

Mat polyval(const Mat& p, const Mat& x) {
  zl::real_vector(p, "polyval", "P");
  Mat out = zl::real_mat(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) {
    double v = 0;
    for (std::size_t t = 0; t < p.numel(); ++t) v = v * x.re()[k] + p.re()[t];
    out.re_w()[k] = m_type(v);
  }
  return out;
}

// Least squares on the Vandermonde matrix of x through its economy QR factors.
Mat polyfit(const Mat& x, const Mat& y, const Mat& n) {
  double deg = zl::scalar_of(n, "polyfit");
  if (deg < 0 || deg != std::floor(deg)) zl::rt_error("polyfit: N must be a non-negative integer");
  if (x.numel() != y.numel()) zl::rt_error("polyfit: X and Y must be vectors of the same size");
  int m = int(x.numel()), d = int(deg);
  Mat A = zl::real_mat(m, d + 1), b = zl::real_mat(m, 1);
  for (int i = 0; i < m; ++i) {
    b.re_w()[i] = y.re()[i];
    for (int j = 0; j <= d; ++j) A.re_w()[std::size_t(j) * m + i] = m_type(std::pow(double(x.re()[i]), d - j));
  }
  Mat Q, Rf;
  qr(A, Mat(0.0), i_o, Q, Rf);
  return transpose(mldivide(Rf, ctranspose(Q) * b));
}

// The eigenvalues of the companion matrix, with a zero root for each trailing zero.
Mat roots(const Mat& p) {
  zl::real_vector(p, "roots", "input");
  std::vector<double> v = values_of(p);
  for (double e : v)
    if (!std::isfinite(e)) zl::rt_error("roots: inputs must not contain Inf or NaN");
  std::size_t lo = 0, hi = v.size();
  while (lo < hi && v[lo] == 0) ++lo;
  while (hi > lo && v[hi - 1] == 0) --hi;
  std::size_t zeros_at_end = v.size() - hi;
  if (hi - lo < 2) return zl::real_mat(int(zeros_at_end), 1);
  int n = int(hi - lo) - 1;
  Mat A = zl::real_mat(n, n);
  for (int j = 0; j < n; ++j) A.re_w()[std::size_t(j) * n] = m_type(-v[lo + 1 + j] / v[lo]);
  for (int i = 1; i < n; ++i) A.re_w()[std::size_t(i - 1) * n + i] = 1;
  Mat r = eig(A);
  if (zeros_at_end) r = (BR(r), semi, zl::real_mat(int(zeros_at_end), 1));
  return r;
}

// The full convolution, shaped as the longer argument (the second on a tie).
Mat conv(const Mat& a, const Mat& b) {
  zl::real_vector(a, "conv", "both arguments A and B");
  zl::real_vector(b, "conv", "both arguments A and B");
  if (a.isempty() || b.isempty()) zl::rt_error("conv: both arguments A and B must be vectors");
  std::vector<double> c(a.numel() + b.numel() - 1, 0.0);
  for (std::size_t i = 0; i < a.numel(); ++i)
    for (std::size_t j = 0; j < b.numel(); ++j) c[i + j] += a.re()[i] * b.re()[j];
  const Mat& longer = a.numel() > b.numel() ? a : b;
  return longer.cols() == 1 && longer.numel() > 1 ? zl::col_of(c) : zl::row_of(c);
}

Mat filter(const Mat& b, const Mat& a, const Mat& x) {
  std::vector<double> bv = values_of(b), av = values_of(a);
  if (av.empty() || av[0] == 0) zl::rt_error("filter: the first element of A must be nonzero");
  for (double& e : bv) e /= av[0];
  for (std::size_t k = av.size(); k-- > 0;) av[k] /= av[0];
  bool by_rows = x.rows() == 1;
  int len = by_rows ? x.cols() : x.rows(), count = by_rows ? 1 : x.cols();
  Mat out = zl::real_mat(x.rows(), x.cols());
  for (int c = 0; c < count; ++c) {
    std::vector<double> sig(x.re() + std::size_t(c) * len, x.re() + std::size_t(c + 1) * len);
    std::vector<double> y = zl::filtered(bv, av, sig);
    for (int k = 0; k < len; ++k) out.re_w()[std::size_t(c) * len + k] = m_type(y[k]);
  }
  return out;
}

Mat trapz(const Mat& y) { return zl::trapz_of(nullptr, y); }
Mat trapz(const Mat& x, const Mat& y) { return zl::trapz_of(&x, y); }

Mat interp1(const Mat& x, const Mat& y, const Mat& xi) { return interp1(x, y, xi, TM("linear")); }
Mat interp1(const Mat& x, const Mat& y, const Mat& xi, const Mat& method) {
  std::string m = zl::text_of(method);
  if (m != "linear" && m != "nearest" && m != "*linear" && m != "*nearest")
    zl::rt_error("interp1: invalid METHOD '" + m + "'");
  if (x.numel() != y.numel()) zl::rt_error("interp1: X and Y must be vectors of the same length");
  if (x.numel() < 2) zl::rt_error("interp1: minimum of 2 points required in each dimension");
  std::vector<double> xv = values_of(x), yv = values_of(y);
  for (std::size_t k = 1; k < xv.size(); ++k)
    if (!(xv[k] > xv[k - 1])) zl::rt_error("interp1: X must be strictly monotonic");
  Mat out = zl::real_mat(xi.rows(), xi.cols());
  bool nearest = m.find("nearest") != std::string::npos;
  for (std::size_t k = 0; k < xi.numel(); ++k) out.re_w()[k] = m_type(zl::lookup(xv, yv, xi.re()[k], nearest));
  return out;
}
