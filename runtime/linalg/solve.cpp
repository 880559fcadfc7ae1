// Linear systems, inverse and determinant, each by the kind of matrix as Octave solves it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/rterror.h"
#include "linalg/lapack.h"

namespace zl {
namespace {

// Overloads so that each algorithm below is written once for real and complex.
double real_part(double x) { return x; }
double real_part(zdouble z) { return z.real(); }
bool real_positive(double x) { return x > 0; }
bool real_positive(zdouble z) { return z.imag() == 0 && z.real() > 0; }
double abs2(double x) { return x * x; }
double abs2(zdouble z) { return std::norm(z); }

double norm1(int n, const std::vector<double>& a) {
  std::vector<double> work(n);
  return dlange_("1", &n, &n, a.data(), &n, work.data(), 1);
}
double norm1(int n, const std::vector<zdouble>& a) {
  std::vector<double> work(n);
  return zlange_("1", &n, &n, a.data(), &n, work.data(), 1);
}

double gecon(int n, const std::vector<double>& lu, double anorm) {
  std::vector<double> work(4 * size_t(n));
  std::vector<int> iwork(n);
  double rc = 0;
  int info;
  dgecon_("1", &n, lu.data(), &n, &anorm, &rc, work.data(), iwork.data(), &info, 1);
  return rc;
}
double gecon(int n, const std::vector<zdouble>& lu, double anorm) {
  std::vector<zdouble> work(2 * size_t(n));
  std::vector<double> rwork(2 * size_t(n));
  double rc = 0;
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

double trcon(const char* uplo, int n, const std::vector<double>& a) {
  std::vector<double> work(3 * size_t(n));
  std::vector<int> iwork(n);
  double rc = 0;
  int info;
  dtrcon_("1", uplo, "N", &n, a.data(), &n, &rc, work.data(), iwork.data(), &info, 1, 1, 1);
  return rc;
}
double trcon(const char* uplo, int n, const std::vector<zdouble>& a) {
  std::vector<zdouble> work(2 * size_t(n));
  std::vector<double> rwork(n);
  double rc = 0;
  int info;
  ztrcon_("1", uplo, "N", &n, a.data(), &n, &rc, work.data(), rwork.data(), &info, 1, 1, 1);
  return rc;
}

void trtrs(const char* uplo, int n, int nrhs, const std::vector<double>& a, double* b) {
  int info;
  dtrtrs_(uplo, "N", "N", &n, &nrhs, a.data(), &n, b, &n, &info, 1, 1, 1);
}
void trtrs(const char* uplo, int n, int nrhs, const std::vector<zdouble>& a, zdouble* b) {
  int info;
  ztrtrs_(uplo, "N", "N", &n, &nrhs, a.data(), &n, b, &n, &info, 1, 1, 1);
}

void trtri(const char* uplo, int n, double* a) {
  int info;
  dtrtri_(uplo, "N", &n, a, &n, &info, 1, 1);
}
void trtri(const char* uplo, int n, zdouble* a) {
  int info;
  ztrtri_(uplo, "N", &n, a, &n, &info, 1, 1);
}

double pocon(const char* uplo, int n, const std::vector<double>& r, double anorm) {
  std::vector<double> work(3 * size_t(n));
  std::vector<int> iwork(n);
  double rc = 0;
  int info;
  dpocon_(uplo, &n, r.data(), &n, &anorm, &rc, work.data(), iwork.data(), &info, 1);
  return rc;
}
double pocon(const char* uplo, int n, const std::vector<zdouble>& r, double anorm) {
  std::vector<zdouble> work(2 * size_t(n));
  std::vector<double> rwork(n);
  double rc = 0;
  int info;
  zpocon_(uplo, &n, r.data(), &n, &anorm, &rc, work.data(), rwork.data(), &info, 1);
  return rc;
}

void potrs(const char* uplo, int n, int nrhs, const std::vector<double>& r, double* b) {
  int info;
  dpotrs_(uplo, &n, &nrhs, r.data(), &n, b, &n, &info, 1);
}
void potrs(const char* uplo, int n, int nrhs, const std::vector<zdouble>& r, zdouble* b) {
  int info;
  zpotrs_(uplo, &n, &nrhs, r.data(), &n, b, &n, &info, 1);
}

void potri(int n, double* r) {
  int info;
  dpotri_("U", &n, r, &n, &info, 1);
}
void potri(int n, zdouble* r) {
  int info;
  zpotri_("U", &n, r, &n, &info, 1);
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

}  // namespace

bool tiny(double rc) {
  volatile double sum = rc + 1.0;
  return sum == 1.0 || std::isnan(rc);
}

void warn_singular(double rc) {
  std::fflush(stdout);
  if (rc > 0)
    std::fprintf(stderr, "warning: matrix singular to machine precision, rcond = %g\n", rc);
  else
    std::fprintf(stderr, "warning: matrix singular to machine precision\n");
}

namespace {

// The kinds of square matrix that Octave solves each in its own way. A
// triangular matrix needs a diagonal without zeros; a Hermitian candidate a
// positive real diagonal and off-diagonal elements smaller than the geometric
// mean of their diagonal elements (Cholesky then decides).
enum class kind { full, upper, lower, hermitian };

template <typename T>
kind kind_of(const std::vector<T>& a, int n) {
  bool upper = true, lower = true, herm = true;
  std::vector<double> diag(n);
  for (int j = 0; j < n; ++j) {
    T d = a[size_t(j) * n + j];
    upper = lower = upper && d != T(0);
    herm = herm && real_positive(d);
    diag[j] = real_part(d);
  }
  for (int j = 0; j < n && (upper || lower || herm); ++j)
    for (int i = 0; i < j; ++i) {
      T aij = a[size_t(j) * n + i], aji = a[size_t(i) * n + j];
      lower = lower && aij == T(0);
      upper = upper && aji == T(0);
      herm = herm && aij == conj_of(aji) && abs2(aij) < diag[i] * diag[j];
    }
  return upper ? kind::upper : lower ? kind::lower : herm ? kind::hermitian : kind::full;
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

// Cholesky factor of av in the triangle uplo and its reciprocal condition
// number; false when av is not positive definite. Octave's solve and det
// factor the lower triangle, its inverse the upper one, and the last bits of
// the results follow that choice.
template <typename T>
bool cholesky(const char* uplo, const std::vector<T>& av, int n, std::vector<T>& r, double& rc) {
  int info;
  r = av;
  potrf(uplo, n, r.data(), &info);
  if (info != 0) return false;
  rc = pocon(uplo, n, r, norm1(n, av));
  return true;
}

// Octave's A\B for square A; an exactly singular general matrix falls back on
// least squares, an ill-conditioned one keeps its solution after the warning.
// An ill-conditioned Hermitian matrix is warned about and then solved by LU,
// which warns once more.
template <typename T>
lmat square_solve(const lmat& a, const lmat& b) {
  int n = a.rows, nrhs = b.cols, info;
  if (n == 0) return lmat(0, nrhs);
  std::vector<T> av = values<T>(a), x = values<T>(b), f;
  kind k = kind_of(av, n);
  double rc;
  if (k == kind::upper || k == kind::lower) {
    const char* uplo = k == kind::upper ? "U" : "L";
    rc = trcon(uplo, n, av);
    if (tiny(rc)) warn_singular(rc);
    trtrs(uplo, n, nrhs, av, x.data());
    return result(n, nrhs, x);
  }
  if (k == kind::hermitian && cholesky("L", av, n, f, rc)) {
    if (!tiny(rc)) {
      potrs("L", n, nrhs, f, x.data());
      return result(n, nrhs, x);
    }
    warn_singular(rc);
  }
  f = av;
  std::vector<int> ipiv(n);
  getrf(n, n, f.data(), ipiv.data(), &info);
  rc = info > 0 ? 0 : gecon(n, f, norm1(n, av));
  if (tiny(rc)) warn_singular(rc);
  if (info > 0) return least_squares<T>(a, b);
  getrs(n, nrhs, f, ipiv.data(), x.data());
  return result(n, nrhs, x);
}

// A Hermitian inverse is made whole from the upper triangle dpotri leaves.
template <typename T>
void mirror_upper(std::vector<T>& r, int n) {
  for (int j = 0; j < n; ++j)
    for (int i = j + 1; i < n; ++i) r[size_t(j) * n + i] = conj_of(r[size_t(i) * n + j]);
}

// The inverse by the same kinds as the solve (an ill-conditioned Hermitian
// matrix by LU); a zero condition number makes it all Inf.
template <typename T>
lmat inverse(const lmat& a) {
  int n = a.rows, info;
  if (n == 0) return lmat(0, 0);
  std::vector<T> av = values<T>(a), f;
  kind k = kind_of(av, n);
  double rc;
  if (k == kind::upper || k == kind::lower) {
    const char* uplo = k == kind::upper ? "U" : "L";
    rc = trcon(uplo, n, av);
    f = av;
    trtri(uplo, n, f.data());
  } else if (k == kind::hermitian && cholesky("U", av, n, f, rc) && !tiny(rc)) {
    potri(n, f.data());
    mirror_upper(f, n);
  } else {
    f = av;
    std::vector<int> ipiv(n);
    getrf(n, n, f.data(), ipiv.data(), &info);
    rc = info > 0 ? 0 : gecon(n, f, norm1(n, av));
    if (info == 0) getri(n, f.data(), ipiv.data());
  }
  if (tiny(rc)) warn_singular(rc);
  if (!(rc > 0)) {
    lmat inf(n, n);
    std::fill(inf.re.begin(), inf.re.end(), std::numeric_limits<double>::infinity());
    return inf;
  }
  return result(n, n, f);
}

// The product of the diagonal: of A itself when triangular, of the Cholesky
// factor squared for a well-conditioned Hermitian matrix, else of U from LU,
// negated per row swap.
template <typename T>
lmat determinant(const lmat& a) {
  int n = a.rows, info;
  std::vector<T> av = values<T>(a), f, d(1, T(1));
  kind k = n > 0 ? kind_of(av, n) : kind::full;
  double rc;
  bool chol = k == kind::hermitian && cholesky("L", av, n, f, rc) && !tiny(rc);
  if (k == kind::upper || k == kind::lower) f = av;
  if (k == kind::upper || k == kind::lower || chol) {
    for (int i = 0; i < n; ++i) d[0] *= f[size_t(i) * n + i];
    if (chol) d[0] *= d[0];
    return result(1, 1, d);
  }
  f = av;
  std::vector<int> ipiv(std::max(n, 1));
  if (n > 0) getrf(n, n, f.data(), ipiv.data(), &info);
  for (int i = 0; i < n; ++i) {
    d[0] *= f[size_t(i) * n + i];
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
