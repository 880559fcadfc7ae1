// Polynomials and signals: polyfit, polyval, roots, conv, filter and trapz.
#include <cmath>
#include <string>
#include <vector>

#include "fns/util.h"
#include "linalg/lapack.h"

// QR with column pivoting, which the linear algebra family does not offer.
extern "C" void dgeqp3_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau,
                        double* work, const int* lwork, int* info);

namespace zl {

typedef std::vector<double> vec;

static void real_vector(const Mat& x, const char* who, const char* what) {
  if (!x.isempty() && x.rows() != 1 && x.cols() != 1)
    rt_error(std::string(who) + ": " + what + " must be a vector");
}

// Direct form II transposed over one signal, coefficients already divided by
// a(1), with the operations in M's order so that results agree to the last bit;
// without feedback (a of length 1) the a terms are left out altogether.
static vec filtered(const vec& b, const vec& a, const vec& x) {
  std::size_t n = std::max(a.size(), b.size());
  bool feedback = a.size() > 1;
  vec bb(b), aa(a), z(n, 0.0), y(x.size());
  bb.resize(n, 0.0);
  aa.resize(n, 0.0);
  for (std::size_t k = 0; k < x.size(); ++k) {
    y[k] = z[0] + bb[0] * x[k];
    for (std::size_t t = 1; t + 1 < n; ++t)
      z[t - 1] = feedback ? z[t] - aa[t] * y[k] + bb[t] * x[k] : z[t] + bb[t] * x[k];
    if (n > 1) z[n - 2] = feedback ? bb[n - 1] * x[k] - aa[n - 1] * y[k] : bb[n - 1] * x[k];
  }
  return y;
}

// The area under y over x by trapezoids: half the sum of dx times the pair sums.
static double trapezoids(const vec& x, const vec& y) {
  double s = 0;
  for (std::size_t k = 1; k < y.size(); ++k) s += (x[k] - x[k - 1]) * (y[k] + y[k - 1]);
  return 0.5 * s;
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

// Least squares A*p = y (A is m x n, m >= n) as M's polyfit solves it: QR with
// column pivoting, p = R \ (Q'*y), then the pivoting undone; the same LAPACK
// and BLAS routines in the same order, so that the bits agree.
static vec pivoted_least_squares(vec a, int m, int n, const vec& y) {
  std::vector<int> jpvt(n, 0);
  vec tau(n), work(1);
  int lwork = -1, info = 0, one = 1;
  dgeqp3_(&m, &n, a.data(), &m, jpvt.data(), tau.data(), work.data(), &lwork, &info);
  lwork = int(work[0]);
  work.resize(std::size_t(lwork));
  dgeqp3_(&m, &n, a.data(), &m, jpvt.data(), tau.data(), work.data(), &lwork, &info);
  vec r(std::size_t(n) * n, 0.0);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= j; ++i) r[std::size_t(j) * n + i] = a[std::size_t(j) * m + i];
  lwork = -1;
  dorgqr_(&m, &n, &n, a.data(), &m, tau.data(), work.data(), &lwork, &info);
  lwork = int(work[0]);
  work.resize(std::size_t(lwork));
  dorgqr_(&m, &n, &n, a.data(), &m, tau.data(), work.data(), &lwork, &info);
  double alpha = 1, beta = 0;
  vec p(n, 0.0), out(n, 0.0);
  dgemv_("T", &m, &n, &alpha, a.data(), &m, y.data(), &one, &beta, p.data(), &one, 1);
  dtrtrs_("U", "N", "N", &n, &one, r.data(), &n, p.data(), &n, &info, 1, 1, 1);
  for (int j = 0; j < n; ++j) out[jpvt[j] - 1] = p[j];
  return out;
}

}  // namespace zl

using zl::values_of;

Mat polyval(const Mat& p, const Mat& x) {
  zl::real_vector(p, "polyval", "P");
  Mat out = zl::real_mat(x.rows(), x.cols());
  if (p.isempty()) return out;
  for (std::size_t k = 0; k < x.numel(); ++k) {
    double v = p.re()[0];
    for (std::size_t t = 1; t < p.numel(); ++t) v = v * x.re()[k] + p.re()[t];
    out.re_w()[k] = m_type(v);
  }
  return out;
}

// Least squares on the Vandermonde matrix of x (powers by repeated products).
// With fewer points than coefficients M warns and fits the lowest powers only.
Mat polyfit(const Mat& x, const Mat& y, const Mat& n) {
  double deg = zl::scalar_of(n, "polyfit");
  if (n.numel() != 1 || deg < 0 || std::isinf(deg) || deg != std::floor(deg))
    zl::rt_error("polyfit: N must be a non-negative integer");
  if (x.numel() != y.numel()) zl::rt_error("polyfit: X and Y must have the same number of points");
  int m = int(x.numel()), d = int(deg), cols = d + 1;
  if (d >= m) {
    warning(Cell(CL(TM("polyfit: degree of polynomial N is >= number of data points; solution is not unique"))));
    cols = m;
  }
  std::vector<double> a(std::size_t(m) * cols);
  for (int i = 0; i < m; ++i) {
    double v = 1;
    for (int j = cols - 1; j >= 0; --j, v *= x.re()[i]) a[std::size_t(j) * m + i] = v;
  }
  std::vector<double> p = zl::pivoted_least_squares(a, m, cols, values_of(y));
  p.insert(p.begin(), std::size_t(d + 1 - cols), 0.0);
  return zl::row_of(p);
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
  // M filters the longer vector, padded to the full length, by the shorter one.
  const Mat& longer = a.numel() > b.numel() ? a : b;
  const Mat& shorter = a.numel() > b.numel() ? b : a;
  std::vector<double> x = values_of(longer);
  x.resize(a.numel() + b.numel() - 1, 0.0);
  std::vector<double> c = zl::filtered(values_of(shorter), {1.0}, x);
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
