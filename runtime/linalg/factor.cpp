// Factorizations of real and complex matrices: svd, qr, lu and chol through LAPACK.
#include <algorithm>

#include "base/rterror.h"
#include "linalg/lapack.h"

namespace zl {
namespace {

// Singular values into s, and U and V' into u and vt for job "A" or "S"
// ("N": values only); returns LAPACK's info.
int gesvd(const char* job, int m, int n, double* a, double* s, double* u, int ldu, double* vt, int ldvt) {
  int lwork = -1, info, lda = std::max(m, 1);
  double size;
  dgesvd_(job, job, &m, &n, a, &lda, s, u, &ldu, vt, &ldvt, &size, &lwork, &info, 1, 1);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  dgesvd_(job, job, &m, &n, a, &lda, s, u, &ldu, vt, &ldvt, work.data(), &lwork, &info, 1, 1);
  return info;
}
int gesvd(const char* job, int m, int n, zdouble* a, double* s, zdouble* u, int ldu, zdouble* vt, int ldvt) {
  int lwork = -1, info, lda = std::max(m, 1);
  zdouble size;
  std::vector<double> rwork(5 * size_t(std::max(1, std::min(m, n))));
  zgesvd_(job, job, &m, &n, a, &lda, s, u, &ldu, vt, &ldvt, &size, &lwork, rwork.data(), &info, 1, 1);
  lwork = query_size(size.real());
  std::vector<zdouble> work(lwork);
  zgesvd_(job, job, &m, &n, a, &lda, s, u, &ldu, vt, &ldvt, work.data(), &lwork, rwork.data(), &info, 1, 1);
  return info;
}

void geqrf(int m, int n, double* a, double* tau) {
  int lwork = -1, info;
  double size;
  dgeqrf_(&m, &n, a, &m, tau, &size, &lwork, &info);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  dgeqrf_(&m, &n, a, &m, tau, work.data(), &lwork, &info);
}
void geqrf(int m, int n, zdouble* a, zdouble* tau) {
  int lwork = -1, info;
  zdouble size;
  zgeqrf_(&m, &n, a, &m, tau, &size, &lwork, &info);
  lwork = query_size(size.real());
  std::vector<zdouble> work(lwork);
  zgeqrf_(&m, &n, a, &m, tau, work.data(), &lwork, &info);
}

// The first qcols columns of Q from k Householder reflectors.
void orgqr(int m, int qcols, int k, double* a, const double* tau) {
  int lwork = -1, info;
  double size;
  dorgqr_(&m, &qcols, &k, a, &m, tau, &size, &lwork, &info);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  dorgqr_(&m, &qcols, &k, a, &m, tau, work.data(), &lwork, &info);
}
void orgqr(int m, int qcols, int k, zdouble* a, const zdouble* tau) {
  int lwork = -1, info;
  zdouble size;
  zungqr_(&m, &qcols, &k, a, &m, tau, &size, &lwork, &info);
  lwork = query_size(size.real());
  std::vector<zdouble> work(lwork);
  zungqr_(&m, &qcols, &k, a, &m, tau, work.data(), &lwork, &info);
}

void check_svd_input(const lmat& a) {
  if (!all_finite(a)) rt_error("svd: cannot take SVD of matrix containing Inf or NaN values");
}

template <typename T>
lmat singular_values(const lmat& a) {
  int m = a.rows, n = a.cols, k = std::min(m, n);
  std::vector<T> f = values<T>(a), u(1), vt(1);
  std::vector<double> s(k);
  if (gesvd("N", m, n, f.data(), s.data(), u.data(), 1, vt.data(), 1) > 0)
    rt_error("svd: the algorithm failed to converge");
  return column(s, {});
}

template <typename T>
svd_result singular_vectors(const lmat& a, bool econ) {
  int m = a.rows, n = a.cols, k = std::min(m, n);
  if (k == 0 && !econ) return {identity(m), lmat(m, n), identity(n)};
  int ucols = econ ? k : m, vrows = econ ? k : n;
  std::vector<T> f = values<T>(a), u(std::max<size_t>(1, size_t(m) * ucols)), vt(std::max<size_t>(1, size_t(vrows) * n));
  std::vector<double> s(std::max(k, 1));
  if (k > 0 && gesvd(econ ? "S" : "A", m, n, f.data(), s.data(), u.data(), std::max(m, 1), vt.data(),
                     std::max(vrows, 1)) > 0)
    rt_error("svd: the algorithm failed to converge");
  s.resize(k);
  u.resize(size_t(m) * ucols);
  vt.resize(size_t(vrows) * n);
  return {result(m, ucols, u), diagonal(column(s, {}), ucols, econ ? k : n), ctranspose(result(vrows, n, vt))};
}

// X = qr(A): R on and above the diagonal and, below it, each Householder
// vector scaled by its tau, as Octave hands them out.
template <typename T>
lmat qr_factor_of(const lmat& a) {
  int m = a.rows, n = a.cols, k = std::min(m, n);
  std::vector<T> f = values<T>(a), tau(std::max(k, 1));
  if (k > 0) geqrf(m, n, f.data(), tau.data());
  for (int j = 0; j < k; ++j)
    for (int i = j + 1; i < m; ++i) f[size_t(j) * m + i] *= tau[j];
  return result(m, n, f);
}

// dgeqrf, then dorgqr forms the first qcols columns of Q.
template <typename T>
qr_result qr_of(const lmat& a, bool econ) {
  int m = a.rows, n = a.cols, k = std::min(m, n);
  int qcols = econ ? k : m, rrows = econ ? k : m;
  std::vector<T> f = values<T>(a), tau(std::max(k, 1)), q(size_t(m) * qcols), r(size_t(rrows) * n);
  if (k > 0) geqrf(m, n, f.data(), tau.data());
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= std::min(j, rrows - 1); ++i) r[size_t(j) * rrows + i] = f[size_t(j) * m + i];
  for (int j = 0; j < std::min(qcols, n); ++j)
    for (int i = 0; i < m; ++i) q[size_t(j) * m + i] = f[size_t(j) * m + i];
  if (qcols > 0 && m > 0) orgqr(m, qcols, k, q.data(), tau.data());
  return {result(m, qcols, q), result(rrows, n, r)};
}

// [L,U,P] from dgetrf: L unit lower m x k, U upper k x n, P*A = L*U.
template <typename T>
lu_result lu_of(const lmat& a) {
  int m = a.rows, n = a.cols, k = std::min(m, n), info;
  std::vector<T> f = values<T>(a), l(size_t(m) * k), u(size_t(k) * n);
  std::vector<int> ipiv(k);
  getrf(m, n, f.data(), ipiv.data(), &info);
  for (int j = 0; j < k; ++j) {
    l[size_t(j) * m + j] = 1;
    for (int i = j + 1; i < m; ++i) l[size_t(j) * m + i] = f[size_t(j) * m + i];
  }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= std::min(j, k - 1); ++i) u[size_t(j) * k + i] = f[size_t(j) * m + i];
  // Row i of P*A is row perm[i] of A.
  std::vector<int> perm(m);
  for (int i = 0; i < m; ++i) perm[i] = i;
  for (int i = 0; i < k; ++i) std::swap(perm[i], perm[ipiv[i] - 1]);
  lmat p(m, m);
  for (int i = 0; i < m; ++i) p.at(i, perm[i]) = 1;
  return {result(m, k, l), result(k, n, u), p};
}

template <typename T>
lmat lu_factor_of(const lmat& a) {
  int m = a.rows, n = a.cols, info;
  std::vector<T> f = values<T>(a);
  std::vector<int> ipiv(std::min(m, n));
  getrf(m, n, f.data(), ipiv.data(), &info);
  return result(m, n, f);
}

// With `failed`, a matrix that is not positive definite gives the factor of
// its leading block that is, and *failed the column where it stops (0 when
// none does), as M's [R, p] = chol(A); without, it is M's error.
template <typename T>
lmat chol_of(const lmat& a, int* failed) {
  int n = a.rows, info = 0;
  std::vector<T> r = values<T>(a);
  if (n > 0) potrf("U", n, r.data(), &info);
  if (info > 0 && !failed) rt_error("chol: input matrix must be positive definite");
  if (failed) *failed = info;
  int k = info > 0 ? info - 1 : n;
  std::vector<T> out(size_t(k) * k);
  for (int j = 0; j < k; ++j)
    for (int i = 0; i <= j; ++i) out[size_t(j) * k + i] = r[size_t(j) * n + i];
  return result(k, k, out);
}

}  // namespace

lmat svd(const lmat& a) {
  check_svd_input(a);
  if (std::min(a.rows, a.cols) == 0) return lmat(0, 1);
  return a.is_complex() ? singular_values<zdouble>(a) : singular_values<double>(a);
}

svd_result svd_vectors(const lmat& a, bool econ) {
  check_svd_input(a);
  return a.is_complex() ? singular_vectors<zdouble>(a, econ) : singular_vectors<double>(a, econ);
}

lmat qr_factor(const lmat& a) {
  return a.is_complex() ? qr_factor_of<zdouble>(a) : qr_factor_of<double>(a);
}

qr_result qr(const lmat& a, bool econ) {
  return a.is_complex() ? qr_of<zdouble>(a, econ) : qr_of<double>(a, econ);
}

// An empty A gives three 0x0 factors, as in Octave.
lu_result lu(const lmat& a) {
  if (a.numel() == 0) return {};
  return a.is_complex() ? lu_of<zdouble>(a) : lu_of<double>(a);
}

lmat lu_factor(const lmat& a) {
  if (a.numel() == 0) return lmat();
  return a.is_complex() ? lu_factor_of<zdouble>(a) : lu_factor_of<double>(a);
}

// [L,U] = lu(A): the rows of L put back in A's order, L = P'*L.
lu_result lu_permuted(const lmat& a) {
  lu_result r = lu(a);
  lmat l(r.L.rows, r.L.cols);
  if (r.L.is_complex()) l.im.resize(l.numel());
  for (int i = 0; i < r.P.rows; ++i)
    for (int p = 0; p < r.P.cols; ++p)
      if (r.P.at(i, p) != 0)
        for (int j = 0; j < l.cols; ++j) {
          l.at(p, j) = r.L.at(i, j);
          if (l.is_complex()) l.im[size_t(j) * l.rows + p] = r.L.im[size_t(j) * r.L.rows + i];
        }
  return {l, r.U, lmat()};
}

lmat chol(const lmat& a, int* failed) {
  if (!is_square(a)) rt_error("chol: requires square matrix");
  return a.is_complex() ? chol_of<zdouble>(a, failed) : chol_of<double>(a, failed);
}

}  // namespace zl
