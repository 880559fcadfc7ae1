// Polynomials and integrals: polyfit, polyval, roots, trapz and cumtrapz.
#include <cmath>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"
#include "linalg/lapack.h"

namespace zl {

typedef std::vector<double> vec;

static void real_vector(const Mat& x, const char* who, const char* what) {
  if (!x.isempty() && x.rows() != 1 && x.cols() != 1)
    rt_error(std::string(who) + ": " + what + " must be a vector");
}

// cumtrapz: the running areas along dim (0: the first dimension that is not
// 1), zero first; x null (unit steps), one number (the step) or a vector or
// matrix of abscissae. Each pair sum is scaled by its step, the sums are
// accumulated, then halved, as M computes it; trapz is the last of them.
static Mat cumtrapz_of(const Mat* x, const Mat& y, int dim, const char* who = "cumtrapz") {
  if (held_sparse(y) || (x && held_sparse(*x))) {
    Mat full_x = x ? dense(*x) : Mat();
    return cumtrapz_of(x ? &full_x : nullptr, dense(y), dim, who);
  }
  if (dim == 0) dim = y.rows() > 1 || y.cols() <= 1 ? 1 : 2;  // the first dimension longer than 1
  int n = dim == 1 ? y.rows() : dim == 2 ? y.cols() : 1;
  if (n == 0) return real_mat(dim == 1 ? 1 : y.rows(), dim == 2 ? 1 : y.cols());
  bool scalar_x = x && x->numel() == 1;
  if (x && !scalar_x) {
    bool vector_x = x->rows() == 1 || x->cols() == 1;
    if (vector_x && int(x->numel()) != n)
      rt_error(std::string(who) + ": length of X and length of Y along DIM must match");
    if (!vector_x && (x->rows() != y.rows() || x->cols() != y.cols()))
      rt_error(std::string(who) + ": X and Y must have same shape");
  }
  Mat z = real_mat(y.rows(), y.cols());
  int lines = n ? int(y.numel()) / n : 0;
  std::size_t stride = dim == 2 ? std::size_t(y.rows()) : 1;
  double scale = scalar_x ? double(x->re()[0]) * 0.5 : 0.5;
  for (int t = 0; t < lines; ++t) {
    std::size_t start = dim == 1 ? std::size_t(t) * y.rows() : std::size_t(t);
    double acc = 0;
    for (int k = 1; k < n; ++k) {
      std::size_t at = start + std::size_t(k) * stride, before = at - stride;
      double term = double(y.re()[at]) + double(y.re()[before]);
      if (x && !scalar_x) {
        bool vector_x = x->rows() == 1 || x->cols() == 1;
        term *= vector_x ? double(x->re()[k]) - double(x->re()[k - 1])
                         : double(x->re()[at]) - double(x->re()[before]);
      }
      acc += term;
      z.re_w()[at] = m_type(scale * acc);
    }
  }
  return z;
}

static Mat trapz_of(const Mat* x, const Mat& y, int dim) {
  if (held_sparse(y)) return trapz_of(x, dense(y), dim);
  if (dim == 0) dim = y.rows() > 1 || y.cols() <= 1 ? 1 : 2;
  Mat z = cumtrapz_of(x, y, dim, "trapz");
  int n = dim == 1 ? y.rows() : dim == 2 ? y.cols() : 1, other = dim == 1 ? y.cols() : y.rows();
  // M sums no pairs of a 0x0 part as 0.
  if (n <= 1 && other == 0) return Mat(m_type(0));
  if (n == 0) return z;
  if (dim > 2) return z;
  double last = n;
  return dim == 1 ? z.get(idx_t(last), idx_t(c_p_t())) : z.get(idx_t(c_p_t()), idx_t(last));
}

// Least squares A*p = y (A is m x n, m >= n) as M's polyfit solves it: QR with
// column pivoting, p = R \ (Q'*y), then the pivoting undone; the same LAPACK
// and BLAS routines in the same order, so that the bits agree.
static vec pivoted_least_squares(vec a, int m, int n, const vec& y, vec* r_out = nullptr,
                                  std::vector<int>* pivots = nullptr) {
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
  vec p(n, 0.0), out(n, 0.0);
  cblas_dgemv(CblasColMajor, CblasTrans, m, n, 1.0, a.data(), m, y.data(), 1, 0.0, p.data(), 1);
  dtrtrs_("U", "N", "N", &n, &one, r.data(), &n, p.data(), &n, &info, 1, 1, 1);
  for (int j = 0; j < n; ++j) out[jpvt[j] - 1] = p[j];
  if (r_out) *r_out = r;
  if (pivots) *pivots = jpvt;
  return out;
}

// The results of a fit: the coefficients, the centring, and the statistics
// of M's structure output S.
struct poly_fit {
  Mat p, mu, yf, X, R, C, df, normr;
};

// Least squares on the Vandermonde matrix of x (powers by repeated products),
// of x centred and scaled by its mean and standard deviation for `centre`.
// With fewer points than coefficients M warns and fits the lowest powers
// only. The statistics are those of M's structure output S.
static poly_fit polyfit_all(const Mat& x, const Mat& y, const Mat& n, bool centre) {
  double deg = scalar_of(n, "polyfit");
  if (n.numel() != 1 || deg < 0 || std::isinf(deg) || deg != std::floor(deg))
    rt_error("polyfit: N must be a non-negative integer");
  if (x.numel() != y.numel()) rt_error("polyfit: X and Y must have the same number of points");
  poly_fit f;
  Mat xc = reshape(x, Mat(m_type(x.numel())), Mat(m_type(1)));
  if (centre) {
    Mat mean_x = mean(xc), std_x = std_(xc);
    f.mu = (BR(mean_x), std_x);
    double shift = scalar_of(mean_x, "polyfit"), scale = scalar_of(std_x, "polyfit");
    for (std::size_t k = 0; k < xc.numel(); ++k) xc.re_w()[k] = m_type((double(xc.re()[k]) - shift) / scale);
  }
  int m = int(x.numel()), d = int(deg), cols = d + 1;
  if (d >= m) {
    warning(
        Cell(CL(TM("polyfit: degree of polynomial N is >= number of data points; solution is not unique"))));
    cols = m;
  }
  f.X = real_mat(m, d + 1);
  for (int i = 0; i < m; ++i) {
    double v = 1;
    for (int j = d; j >= 0; --j, v *= xc.re()[i]) f.X.re_w()[std::size_t(j) * m + i] = m_type(v);
  }
  vec a(f.X.re() + std::size_t(d + 1 - cols) * m, f.X.re() + f.X.numel()), r;
  std::vector<int> pivots;
  vec yv = values_of(y), p = pivoted_least_squares(a, m, cols, yv, &r, &pivots);
  // yf = v*p, the residual's norm, R and C = inv(R'*R)(k,k).
  Mat v = real_mat(m, cols), pc = col_of(p), yc = col_of(yv), R = real_mat(cols, cols);
  for (std::size_t k = 0; k < a.size(); ++k) v.re_w()[k] = m_type(a[k]);
  for (std::size_t k = 0; k < r.size(); ++k) R.re_w()[k] = m_type(r[k]);
  Mat yf = mtimes(v, pc);
  f.yf = y.rows() == 1 ? transpose(yf) : yf;
  f.normr = norm(minus(yf, yc));
  f.R = R;
  bool singular = false;
  for (int j = 0; j < cols; ++j) singular = singular || r[std::size_t(j) * cols + j] == 0;
  if (singular) {
    f.C = filled_with(d, d, NAN);
  } else {
    Mat inverse = inv(mtimes(transpose(R), R)), k = real_mat(1, cols);
    for (int j = 0; j < cols; ++j) k.re_w()[j] = m_type(pivots[j]);
    f.C = inverse.get(idx_t(k), idx_t(k));
  }
  f.df = Mat(m_type(std::max(0, m - d - 1)));
  p.insert(p.begin(), std::size_t(d + 1 - cols), 0.0);
  f.p = row_of(p);
  return f;
}

}  // namespace zl

using zl::values_of;

Mat polyval(const Mat& p, const Mat& x) {
  if (zl::held_sparse(p) || zl::held_sparse(x)) return polyval(zl::dense(p), zl::dense(x));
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
Mat polyval(const Mat& p, const Mat& x, const Mat&, const Mat& mu) {
  if (mu.numel() < 2) zl::rt_error("polyval: MU must be a 2-element vector");
  return polyval(p, rdivide(minus(x, Mat(mu.re()[0])), Mat(mu.re()[1])));
}

Mat polyfit(const Mat& x, const Mat& y, const Mat& n) { return zl::polyfit_all(zl::dense(x), zl::dense(y), n, false).p; }

// S, in M's order of its fields.
static Mat fit_structure(const zl::poly_fit& f) {
  Mat s;
  FW(s, "yf") = f.yf;
  FW(s, "X") = f.X;
  FW(s, "R") = f.R;
  FW(s, "C") = f.C;
  FW(s, "df") = f.df;
  FW(s, "normr") = f.normr;
  return s;
}

void polyfit(const Mat& x, const Mat& y, const Mat& n, i_o_t, Mat& p, Mat& s) {
  zl::poly_fit f = zl::polyfit_all(x, y, n, false);
  p = f.p;
  s = fit_structure(f);
}

void polyfit(const Mat& x, const Mat& y, const Mat& n, i_o_t, Mat& p, Mat& s, Mat& mu) {
  zl::poly_fit f = zl::polyfit_all(x, y, n, true);
  p = f.p;
  s = fit_structure(f);
  mu = f.mu;
}

// The eigenvalues of the companion matrix, with a zero root for each trailing zero.
Mat roots(const Mat& p) {
  if (zl::held_sparse(p)) return roots(zl::dense(p));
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

Mat trapz(const Mat& y) { return zl::trapz_of(nullptr, y, 0); }
// trapz(x, y), or trapz(y, dim) when the second argument is one number and the first is not.
Mat trapz(const Mat& x, const Mat& y) {
  if (y.numel() == 1 && x.numel() != 1)
    return zl::trapz_of(nullptr, x, zl::positive_dim(y, "trapz: DIM must be an integer and a valid dimension"));
  return zl::trapz_of(&x, y, 0);
}
Mat trapz(const Mat& x, const Mat& y, const Mat& dim) {
  return zl::trapz_of(&x, y, zl::positive_dim(dim, "trapz: DIM must be an integer and a valid dimension"));
}
Mat cumtrapz(const Mat& y) { return zl::cumtrapz_of(nullptr, y, 0); }
// cumtrapz(x, y), or cumtrapz(y, dim) when the second argument is one number and the first is not.
Mat cumtrapz(const Mat& x, const Mat& y) {
  if (y.numel() == 1 && x.numel() != 1)
    return zl::cumtrapz_of(nullptr, x,
                           zl::positive_dim(y, "trapz: DIM must be an integer and a valid dimension"));
  return zl::cumtrapz_of(&x, y, 0);
}
Mat cumtrapz(const Mat& x, const Mat& y, const Mat& dim) {
  return zl::cumtrapz_of(&x, y, zl::positive_dim(dim, "trapz: DIM must be an integer and a valid dimension"));
}
