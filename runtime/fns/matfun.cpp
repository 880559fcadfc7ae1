// Functions of matrices and subspaces: expm, logm, sqrtm, null, orth and cond, in
// the steps Octave takes (its scaling and squaring Padé for expm, the Schur
// method for sqrtm, the SVD for the rest) so that results agree.
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"
#include "linalg/lapack.h"

typedef std::complex<double> zdouble_t;

namespace zl {

static Mat num(double v) { return Mat(m_type(v)); }

static void square_arg(const Mat& a, const char* who) {
  if (a.isstr() || a.rows() != a.cols()) rt_error(std::string(who) + ": A must be a square matrix");
}

static bool lower_zero(const Mat& a) {
  for (int j = 0; j < a.cols(); ++j)
    for (int i = j + 1; i < a.rows(); ++i) {
      std::size_t k = std::size_t(j) * a.rows() + i;
      if (a.re()[k] != 0 || (a.isc() && a.im()[k] != 0)) return false;
    }
  return true;
}

// Upper triangular as M tells it: zero below the diagonal, and nothing zero on it.
static bool upper_triangular(const Mat& a) {
  for (int j = 0; j < std::min(a.rows(), a.cols()); ++j) {
    std::size_t k = std::size_t(j) * a.rows() + j;
    if (a.re()[k] == 0 && (!a.isc() || a.im()[k] == 0)) return false;
  }
  return lower_zero(a);
}

// The columns from..to (1-based, inclusive) of x.
static Mat columns_of(const Mat& x, int from, int to) {
  Mat k = real_mat(1, std::max(to - from + 1, 0));
  for (int t = from; t <= to; ++t) k.re_w()[t - from] = m_type(t);
  return x.get(idx_t(c_p_t()), idx_t(k));
}

// Balancing of A as dgebal does it (permutation and scaling): the balanced
// matrix, and the permutation and scaling as vectors, as M's balance gives them.
static Mat balanced(const Mat& a, std::vector<int>& perm, std::vector<double>& scaling) {
  int n = a.rows(), ilo = 0, ihi = 0, info = 0;
  std::vector<double> m = values_of(a), scale(n);
  dgebal_("B", &n, m.data(), &n, &ilo, &ihi, scale.data(), &info, 1);
  perm.resize(n);
  scaling.assign(n, 1.0);
  for (int i = ilo - 1; i < ihi; ++i) scaling[i] = scale[i];
  for (int i = 0; i < n; ++i) perm[i] = i;
  for (int i = n - 1; i >= ihi; --i) std::swap(perm[i], perm[int(scale[i]) - 1]);
  for (int i = 0; i < ilo - 1; ++i) std::swap(perm[i], perm[int(scale[i]) - 1]);
  Mat out = real_mat(n, n);
  for (std::size_t k = 0; k < m.size(); ++k) out.re_w()[k] = m_type(m[k]);
  return out;
}

// The upper triangular square root of an upper triangular T, column by column.
template <class T> static bool sqrt_upper(std::vector<T>& t, int n) {
  bool singular = false;
  for (int j = 0; j < n; ++j) {
    T* colj = t.data() + std::size_t(n) * j;
    if (colj[j] != T(0)) colj[j] = std::sqrt(colj[j]);
    else singular = true;
    for (int i = j - 1; i >= 0; --i) {
      const T* coli = t.data() + std::size_t(n) * i;
      const T colji = colj[i] /= (coli[i] + colj[j]);
      for (int k = 0; k < i; ++k) colj[k] -= coli[k] * colji;
    }
  }
  return singular;
}

static std::vector<zdouble_t> complex_values(const Mat& a) {
  std::vector<zdouble_t> v(a.numel());
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = zdouble_t(a.re()[k], a.isc() ? a.im()[k] : 0);
  return v;
}

static Mat from_complex(int rows, int cols, const std::vector<zdouble_t>& v, bool keep_real) {
  Mat out;
  out.alloc(rows, cols, !keep_real);
  for (std::size_t k = 0; k < v.size(); ++k) {
    out.re_w()[k] = m_type(v[k].real());
    if (!keep_real) out.im_w()[k] = m_type(v[k].imag());
  }
  if (!keep_real) out.narrow();
  return out;
}

static Mat transposed(const Mat& a) { return transpose(a); }

// The complex Schur form T = U'*A*U (upper triangular T), as M's schur of a
// complex matrix computes it.
static void complex_schur(const Mat& a, std::vector<zdouble_t>& t, std::vector<zdouble_t>& u) {
  int n = a.rows(), sdim = 0, info = 0, lwork = 8 * n;
  t = complex_values(a);
  u.assign(std::size_t(n) * n, 0);
  std::vector<zdouble_t> w(n), work(static_cast<std::size_t>(lwork));
  std::vector<double> rwork(n);
  double rconde = 0, rcondv = 0;
  zgeesx_("V", "N", nullptr, "N", &n, t.data(), &n, &sdim, w.data(), u.data(), &n, &rconde, &rcondv,
          work.data(), &lwork, rwork.data(), nullptr, &info, 1, 1, 1);
}

static Mat sqrtm_of(const Mat& a) {
  square_arg(a, "sqrtm");
  int n = a.rows();
  if (n == 0) return a;
  if (a.numel() == 1) return sqrt(a);
  bool upper = upper_triangular(a), lower = upper_triangular(transposed(a));
  bool negative_diag = false;
  for (int i = 0; i < n; ++i) negative_diag = negative_diag || a.re()[std::size_t(i) * n + i] < 0;
  bool singular;
  Mat result;
  if ((upper || lower) && !a.isc() && !negative_diag) {
    std::vector<double> t = values_of(upper ? a : transposed(a));
    singular = sqrt_upper(t, n);
    Mat r = real_mat(n, n);
    for (std::size_t k = 0; k < t.size(); ++k) r.re_w()[k] = m_type(t[k]);
    result = upper ? r : transposed(r);
  } else if (upper || lower) {
    std::vector<zdouble_t> t = complex_values(upper ? a : transposed(a));
    singular = sqrt_upper(t, n);
    Mat r = from_complex(n, n, t, false);
    result = upper ? r : transposed(r);
  } else {
    double cutoff =
        a.isc() ? 0 : 10 * n * std::numeric_limits<double>::epsilon() * scalar_of(norm(a, num(1)), "sqrtm");
    std::vector<zdouble_t> t, u;
    complex_schur(a, t, u);
    singular = sqrt_upper(t, n);
    std::vector<zdouble_t> ut(t.size()), res(t.size());
    zdouble_t one = 1, zero = 0;
    cblas_zgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, &one, u.data(), n, t.data(), n,
                &zero, ut.data(), n);
    cblas_zgemm(CblasColMajor, CblasNoTrans, CblasConjTrans, n, n, n, &one, ut.data(), n, u.data(), n,
                &zero, res.data(), n);
    double imag_norm = 0;  // the 1-norm of the imaginary part
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int i = 0; i < n; ++i) s += std::fabs(res[std::size_t(j) * n + i].imag());
      if (std::isnan(s) || s > imag_norm) imag_norm = s;  // NaN stays
    }
    result = from_complex(n, n, res, cutoff != 0 && imag_norm < cutoff);
  }
  if (singular) warning(Cell(CL(TM("sqrtm: matrix is singular, may not have a square root"))));
  return result;
}

static Mat expm_of(const Mat& a0) {
  square_arg(a0, "expm");
  if (a0.isempty()) return a0;
  if (a0.numel() == 1) return exp(a0);
  int n = a0.rows();
  if (lower_zero(a0) && lower_zero(transposed(a0))) return diag(exp(diag(a0)));
  if (a0.isc()) rt_error("expm: complex matrices are not supported");
  Mat a = real_mat(n, n);
  for (std::size_t k = 0; k < a0.numel(); ++k)
    a.re_w()[k] = a0.re()[k] == -INFINITY ? -std::numeric_limits<m_type>::max() : a0.re()[k];
  Mat id = eye(num(n));
  double trshift = scalar_of(trace(a), "expm") / n;
  if (trshift > 0) a = minus(a, mtimes(num(trshift), id));
  std::vector<int> perm;
  std::vector<double> scaling;
  Mat aa = balanced(a, perm, scaling);
  int e = 0;
  double nrm = scalar_of(norm(aa, Inf()), "expm");
  if (std::isfinite(nrm) && nrm != 0) std::frexp(nrm, &e);
  int s = std::min(std::max(0, e), 1023);
  aa = mtimes(aa, num(std::pow(2.0, -s)));
  static const double c[] = {5.0000000000000000e-1, 1.1666666666666667e-1, 1.6666666666666667e-2,
                             1.6025641025641026e-3, 1.0683760683760684e-4, 4.8562548562548563e-6,
                             1.3875013875013875e-7, 1.9270852604185938e-9};
  // Horner's scheme in a2 over the even and the odd coefficients.
  Mat a2 = mtimes(aa, aa);
  auto horner = [&](int top, int last) {
    Mat p = mtimes(num(c[top]), a2);
    for (int k = top - 2; k >= last; k -= 2) p = mtimes(plus(p, mtimes(num(c[k]), id)), a2);
    return p;
  };
  Mat x = plus(horner(7, 1), id);                             // (((c8*a2 + c6)*a2 + c4)*a2 + c2)*a2 + I
  Mat y = mtimes(plus(horner(6, 2), mtimes(num(c[0]), id)), aa);  // (((c7*a2 + c5)*a2 + c3)*a2 + c1)*aa
  Mat r = mldivide(minus(x, y), plus(x, y));
  for (int k = 0; k < s; ++k) r = mtimes(r, r);
  // r = d * r / d, then r(p, p) = r.
  Mat out = real_mat(n, n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      double v = scaling[i] * double(r.re()[std::size_t(j) * n + i]) / scaling[j];
      out.re_w()[std::size_t(perm[j]) * n + perm[i]] = m_type(v);
    }
  if (trshift > 0) out = mtimes(out, exp(num(trshift)));
  return out;
}

// The principal logarithm by the inverse scaling and squaring method: square
// roots of the Schur form until it is near the identity, then a Padé
// approximant in partial fractions (Gauss-Legendre nodes and weights), scaled
// back by 2^k. The Schur form is the complex one, where M converts its real
// Schur form: the results agree to rounding, not to the bit.
static Mat logm_of(const Mat& a) {
  square_arg(a, "logm");
  if (a.numel() == 1) return log(a);
  int n = a.rows();
  if (n == 0 || (lower_zero(a) && lower_zero(transposed(a)))) return diag(log(diag(a)));
  std::vector<zdouble_t> t, u;
  complex_schur(a, t, u);
  Mat U = from_complex(n, n, u, false), S = from_complex(n, n, t, false), id = eye(num(n));
  double top = 0, upper = 0;
  for (int i = 0; i < n; ++i) top = std::max(top, std::abs(t[std::size_t(i) * n + i]));
  double tol = n * double(eps(num(top)).re()[0]);
  bool negative = false;
  for (int i = 0; i < n; ++i) {
    zdouble_t e = t[std::size_t(i) * n + i];
    negative = negative || (e.real() < -tol && e.imag() <= tol);
    for (int k = 0; k < i; ++k) upper = std::max(upper, std::abs(t[std::size_t(i) * n + k]));
  }
  if (negative)
    warning(Cell(CL(TM("logm: principal matrix logarithm is not defined for matrices with negative "
                       "eigenvalues; computing non-principal logarithm"))));
  Mat result;
  if (upper < tol) {
    Mat logs = log(diag(S));
    for (std::size_t k = 0; k < logs.numel(); ++k)
      if (std::isinf(double(logs.re()[k])))
        logs.re_w()[k] = -m_type(std::log(std::numeric_limits<double>::max()));
    result = mtimes(mtimes(U, diag(logs)), ctranspose(U));
  } else {
    static const double theta[] = {0, 0, 1.61e-2, 5.38e-2, 1.13e-1, 1.86e-1, 2.6429608311114350e-1};
    int k = 0, p = 0, m = 7;
    auto first_at_least = [](double v) {
      for (int j = 0; j < 7; ++j)
        if (v <= theta[j]) return j + 1;
      return 0;
    };
    for (; k < 100; ++k) {
      double tau = scalar_of(norm(minus(S, id), num(1)), "logm");
      if (tau <= theta[6]) {
        ++p;
        int j1 = first_at_least(tau), j2 = first_at_least(tau / 2);
        if (j1 - j2 <= 1 || p == 2) {
          m = j1;
          break;
        }
      }
      std::vector<zdouble_t> r = complex_values(S);
      sqrt_upper(r, n);
      S = from_complex(n, n, r, false);
    }
    if (k >= 100)
      warning(Cell(CL(TM("logm: maximum number of square roots exceeded; results may still be accurate"))));
    S = minus(S, id);
    if (m > 1) {
      // Gauss-Legendre on [0, 1]: the eigenvalues of the Jacobi matrix, and
      // twice the squares of the first components of its eigenvectors.
      Mat off = real_mat(1, m - 1);
      for (int i = 1; i < m; ++i) off.re_w()[i - 1] = m_type(i / std::sqrt(double(2 * i) * double(2 * i) - 1));
      Mat V, D;
      eig(plus(diag(off, num(-1)), diag(off, num(1))), i_o, V, D);
      Mat sum = real_mat(n, n);
      for (int j = 0; j < m; ++j) {
        double node = (double(D.re()[std::size_t(j) * m + j]) + 1) / 2;
        double w = 2 * double(V.re()[std::size_t(j) * m]) * double(V.re()[std::size_t(j) * m]) / 2;
        sum = plus(sum, mtimes(num(w), mrdivide(S, plus(id, mtimes(num(node), S)))));
      }
      S = sum;
    }
    result = mtimes(mtimes(mtimes(num(std::pow(2.0, k)), U), S), ctranspose(U));
  }
  if (!negative && !a.isc()) result = real(result);
  return result;
}

// The right singular vectors beyond the rank, tiny elements set to zero.
static Mat null_of(const Mat& a, const Mat* tol) {
  Mat U, S, V;
  svd(a, num(0), i_o, U, S, V);
  if (a.isempty()) return V;
  Mat s = S.rows() > 1 ? diag(S) : S.get(idx_t(1.0));
  double eps = std::numeric_limits<m_type>::epsilon();
  double t = tol ? scalar_of(*tol, "null") : std::max(a.rows(), a.cols()) * double(s.re()[0]) * eps;
  int rank = 0;
  for (std::size_t k = 0; k < s.numel(); ++k) rank += double(s.re()[k]) > t;
  if (rank >= a.cols()) return real_mat(a.cols(), 0);
  Mat z = columns_of(V, rank + 1, a.cols());
  for (std::size_t k = 0; k < z.numel(); ++k) {
    bool tiny =
        z.isc() ? std::hypot(double(z.re()[k]), double(z.im()[k])) < eps : std::fabs(double(z.re()[k])) < eps;
    if (tiny) {
      z.re_w()[k] = 0;
      if (z.isc()) z.im_w()[k] = 0;
    }
  }
  if (z.isc()) z.narrow();
  return z;
}

// The left singular vectors of the nonzero singular values, negated as M gives them.
static Mat orth_of(const Mat& a, const Mat* tol) {
  if (a.isempty()) return Mat(nop_t());
  Mat U, S, V;
  svd(a, i_o, U, S, V);
  Mat s = S.rows() == 1 || S.cols() == 1 ? S.get(idx_t(1.0)) : diag(S);
  double t = tol ? scalar_of(*tol, "orth")
                 : std::max(a.rows(), a.cols()) * double(s.re()[0]) * std::numeric_limits<m_type>::epsilon();
  int rank = 0;
  for (std::size_t k = 0; k < s.numel(); ++k) rank += double(s.re()[k]) > t;
  if (rank == 0) return real_mat(a.rows(), 0);
  return uminus(columns_of(U, 1, rank));
}

}  // namespace zl

Mat expm(const Mat& a) { return zl::expm_of(zl::dense(a)); }
Mat sqrtm(const Mat& a) { return zl::sqrtm_of(zl::dense(a)); }
Mat logm(const Mat& a) { return zl::logm_of(zl::dense(a)); }
Mat null(const Mat& a) { return zl::null_of(zl::dense(a), nullptr); }
Mat null(const Mat& a, const Mat& tol) { return zl::null_of(zl::dense(a), &tol); }
Mat orth(const Mat& a) { return zl::orth_of(zl::dense(a), nullptr); }
Mat orth(const Mat& a, const Mat& tol) { return zl::orth_of(zl::dense(a), &tol); }

// The ratio of the largest to the smallest singular value, or norm(A, p) *
// norm(inv(A), p).
Mat cond(const Mat& a) {
  if (zl::held_sparse(a)) return cond(zl::dense(a));
  if (a.isempty()) return Mat(m_type(0));
  for (std::size_t k = 0; k < a.numel(); ++k)
    if (!std::isfinite(double(a.re()[k])) || (a.isc() && !std::isfinite(double(a.im()[k]))))
      zl::rt_error("cond: A must not contain Inf or NaN values");
  Mat sigma = svd(a);
  double first = sigma.re()[0], last = sigma.re()[sigma.numel() - 1];
  return Mat(m_type(first == 0 || last == 0 ? INFINITY : first / last));
}
Mat cond(const Mat& a, const Mat& p) {
  if (!p.isstr() && p.numel() == 1 && double(p.re()[0]) == 2) return cond(a);
  return mtimes(norm(a, p), norm(inv(a), p));
}
// condest(A): the 1-norm condition number. Octave estimates it (Higham's
// block method), and for the matrices of everyday size its estimate is the
// exact value, which this computes.
Mat condest(const Mat& a) { return cond(a, Mat(m_type(1))); }
