// Linear systems, inverse and determinant: LU with Octave's singularity warnings, least squares.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/rterror.h"
#include "linalg/lapack.h"

namespace zl {
namespace {

// Overloads so that each algorithm below is written once for real and complex.
template <typename T>
std::vector<T> values(const lmat& a);
template <>
std::vector<double> values<double>(const lmat& a) { return a.re; }
template <>
std::vector<zdouble> values<zdouble>(const lmat& a) { return to_complex(a); }

lmat result(int rows, int cols, const std::vector<double>& v) {
  lmat a(rows, cols);
  a.re = v;
  return a;
}
lmat result(int rows, int cols, const std::vector<zdouble>& v) { return to_lmat(rows, cols, v); }

void getrf(int n, double* a, int* ipiv, int* info) { dgetrf_(&n, &n, a, &n, ipiv, info); }
void getrf(int n, zdouble* a, int* ipiv, int* info) { zgetrf_(&n, &n, a, &n, ipiv, info); }

// Reciprocal condition number in the 1-norm, from the LU factors.
double rcond(int n, const std::vector<double>& a, const std::vector<double>& lu) {
  std::vector<double> work(4 * size_t(n));
  std::vector<int> iwork(n);
  double anorm = dlange_("1", &n, &n, a.data(), &n, work.data(), 1), rc = 0;
  int info;
  dgecon_("1", &n, lu.data(), &n, &anorm, &rc, work.data(), iwork.data(), &info, 1);
  return rc;
}
double rcond(int n, const std::vector<zdouble>& a, const std::vector<zdouble>& lu) {
  std::vector<zdouble> work(2 * size_t(n));
  std::vector<double> rwork(2 * size_t(n));
  double anorm = zlange_("1", &n, &n, a.data(), &n, rwork.data(), 1), rc = 0;
  int info;
  zgecon_("1", &n, lu.data(), &n, &anorm, &rc, work.data(), rwork.data(), &info, 1);
  return rc;
}

void getrs(int n, int nrhs, const std::vector<double>& lu, const int* ipiv, double* b) {
  int info;
  dgetrs_("N", &n, &nrhs, lu.data(), &n, ipiv, b, &n, &info, 1);
}
void getrs(int n, int nrhs, const std::vector<zdouble>& lu, const int* ipiv, zdouble* b) {
  int info;
  zgetrs_("N", &n, &nrhs, lu.data(), &n, ipiv, b, &n, &info, 1);
}

void getri(int n, double* a, const int* ipiv) {
  int lwork = -1, info;
  double size;
  dgetri_(&n, a, &n, ipiv, &size, &lwork, &info);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  dgetri_(&n, a, &n, ipiv, work.data(), &lwork, &info);
}
void getri(int n, zdouble* a, const int* ipiv) {
  int lwork = -1, info;
  zdouble size;
  zgetri_(&n, a, &n, ipiv, &size, &lwork, &info);
  lwork = query_size(size.real());
  std::vector<zdouble> work(lwork);
  zgetri_(&n, a, &n, ipiv, work.data(), &lwork, &info);
}

// Minimum-norm least squares by the SVD-based dgelsd, singular values below
// machine precision relative to the largest treated as zero.
void gelsd(int m, int n, int nrhs, double* a, double* b, int ldb) {
  int lwork = -1, rank, info, isize = 1;
  double size, rc = -1;
  std::vector<double> s(std::max(1, std::min(m, n)));
  dgelsd_(&m, &n, &nrhs, a, &m, b, &ldb, s.data(), &rc, &rank, &size, &lwork, &isize, &info);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  std::vector<int> iwork(std::max(1, isize));
  dgelsd_(&m, &n, &nrhs, a, &m, b, &ldb, s.data(), &rc, &rank, work.data(), &lwork, iwork.data(), &info);
}
void gelsd(int m, int n, int nrhs, zdouble* a, zdouble* b, int ldb) {
  int lwork = -1, rank, info, isize = 1;
  double rc = -1, rsize = 1;
  zdouble size;
  std::vector<double> s(std::max(1, std::min(m, n)));
  zgelsd_(&m, &n, &nrhs, a, &m, b, &ldb, s.data(), &rc, &rank, &size, &lwork, &rsize, &isize, &info);
  lwork = query_size(size.real());
  std::vector<zdouble> work(lwork);
  std::vector<double> rwork(std::max(1, int(rsize)));
  std::vector<int> iwork(std::max(1, isize));
  zgelsd_(&m, &n, &nrhs, a, &m, b, &ldb, s.data(), &rc, &rank, work.data(), &lwork, rwork.data(),
          iwork.data(), &info);
}

void warn_singular(double rc, bool exact) {
  std::fflush(stdout);
  if (exact)
    std::fprintf(stderr, "warning: matrix singular to machine precision\n");
  else
    std::fprintf(stderr, "warning: matrix singular to machine precision, rcond = %g\n", rc);
}

template <typename T>
lmat least_squares(const lmat& a, const lmat& b) {
  int m = a.rows, n = a.cols, nrhs = b.cols, ldb = std::max(1, std::max(m, n));
  if (m == 0 || n == 0 || nrhs == 0) return lmat(n, nrhs);
  std::vector<T> av = values<T>(a), bv = values<T>(b), x(size_t(ldb) * nrhs);
  for (int j = 0; j < nrhs; ++j)
    for (int i = 0; i < m; ++i) x[size_t(j) * ldb + i] = bv[size_t(j) * m + i];
  gelsd(m, n, nrhs, av.data(), x.data(), ldb);
  std::vector<T> out(size_t(n) * nrhs);
  for (int j = 0; j < nrhs; ++j)
    for (int i = 0; i < n; ++i) out[size_t(j) * n + i] = x[size_t(j) * ldb + i];
  return result(n, nrhs, out);
}

// An exactly singular system falls back on least squares, as in Octave.
template <typename T>
lmat square_solve(const lmat& a, const lmat& b) {
  int n = a.rows, info;
  if (n == 0) return lmat(0, b.cols);
  std::vector<T> av = values<T>(a), lu = av, x = values<T>(b);
  std::vector<int> ipiv(n);
  getrf(n, lu.data(), ipiv.data(), &info);
  if (info > 0) {
    warn_singular(0, true);
    return least_squares<T>(a, b);
  }
  // A condition number of zero (NaN elements) draws the plain warning, but
  // the solution stands.
  double rc = rcond(n, av, lu);
  if (rc < DBL_EPSILON || std::isnan(rc)) warn_singular(rc, !(rc > 0));
  getrs(n, b.cols, lu, ipiv.data(), x.data());
  return result(n, b.cols, x);
}

template <typename T>
lmat inverse(const lmat& a) {
  int n = a.rows, info;
  if (n == 0) return lmat(0, 0);
  std::vector<T> av = values<T>(a), lu = av;
  std::vector<int> ipiv(n);
  getrf(n, lu.data(), ipiv.data(), &info);
  double rc = info > 0 ? 0 : rcond(n, av, lu);
  if (!(rc > 0)) {
    warn_singular(0, true);
    lmat inf(n, n);
    std::fill(inf.re.begin(), inf.re.end(), std::numeric_limits<double>::infinity());
    return inf;
  }
  if (rc < DBL_EPSILON) warn_singular(rc, false);
  getri(n, lu.data(), ipiv.data());
  return result(n, n, lu);
}

// The determinant is the product of U's diagonal, negated once per row swap.
template <typename T>
lmat determinant(const lmat& a) {
  int n = a.rows, info;
  std::vector<T> lu = values<T>(a), d(1, T(1));
  std::vector<int> ipiv(std::max(n, 1));
  if (n > 0) getrf(n, lu.data(), ipiv.data(), &info);
  for (int i = 0; i < n; ++i) {
    d[0] *= lu[size_t(i) * n + i];
    if (ipiv[i] != i + 1) d[0] = -d[0];
  }
  return result(1, 1, d);
}

[[noreturn]] void nonconformant(const char* op, const lmat& a, const lmat& b) {
  rt_error(std::string("operator ") + op + ": nonconformant arguments (op1 is " + dims(a) +
           ", op2 is " + dims(b) + ")");
}

}  // namespace

lmat mldivide(const lmat& a, const lmat& b) {
  if (a.numel() == 1) return scalar_op(b, a, true);
  if (a.rows != b.rows) nonconformant("\\", a, b);
  bool complex = a.is_complex() || b.is_complex();
  if (is_square(a)) return complex ? square_solve<zdouble>(a, b) : square_solve<double>(a, b);
  return complex ? least_squares<zdouble>(a, b) : least_squares<double>(a, b);
}

lmat mrdivide(const lmat& a, const lmat& b) {
  if (b.numel() == 1) return scalar_op(a, b, true);
  if (a.cols != b.cols) nonconformant("/", a, b);
  return transpose(mldivide(transpose(b), transpose(a)));
}

lmat inv(const lmat& a) {
  if (!is_square(a)) rt_error("inverse: A must be a square matrix");
  return a.is_complex() ? inverse<zdouble>(a) : inverse<double>(a);
}

lmat det(const lmat& a) {
  require_square(a, "det");
  return a.is_complex() ? determinant<zdouble>(a) : determinant<double>(a);
}

}  // namespace zl
