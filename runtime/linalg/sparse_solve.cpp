// Square sparse systems as Octave solves them: a diagonal matrix element by
// element, a tridiagonal one by LAPACK (dptsv when it is symmetric with a
// positive diagonal and positive definite, else dgtsv), a symmetric matrix
// with a positive diagonal by CHOLMOD's Cholesky factor when it is positive
// definite, any other one by UMFPACK's LU.
#include <suitesparse/cholmod.h>
#include <suitesparse/umfpack.h>

#include <algorithm>
#include <numeric>

#include "base/rterror.h"
#include "linalg/lapack.h"

namespace zl {

namespace {

// The widest distance of a stored element below and above the diagonal.
void bands(const lsparse& a, int& lower, int& upper) {
  lower = upper = 0;
  for (int j = 0; j < a.n; ++j)
    for (int p = a.jc[j]; p < a.jc[j + 1]; ++p) {
      lower = std::max(lower, a.ir[p] - j);
      upper = std::max(upper, j - a.ir[p]);
    }
}

// The three diagonals of a matrix whose elements lie on them: the main one
// d, the one below dl and the one above du (zero where nothing is stored).
void diagonals(const lsparse& a, std::vector<double>& d, std::vector<double>& dl, std::vector<double>& du) {
  d.assign(std::size_t(a.n), 0.0);
  dl.assign(std::size_t(std::max(a.n - 1, 1)), 0.0);
  du.assign(dl.size(), 0.0);
  for (int j = 0; j < a.n; ++j)
    for (int p = a.jc[j]; p < a.jc[j + 1]; ++p) {
      int r = a.ir[p];
      if (r == j) d[std::size_t(j)] = a.v[p];
      else if (r == j + 1) dl[std::size_t(j)] = a.v[p];
      else du[std::size_t(r)] = a.v[p];
    }
}

// A diagonal matrix: each unknown alone; a zero on the diagonal warns.
std::vector<double> diagonal_solve(const lsparse& a, const std::vector<double>& b, int nrhs) {
  std::vector<double> d, dl, du, x(b.size());
  diagonals(a, d, dl, du);
  std::size_t n = std::size_t(a.n);
  for (std::size_t i = 0; i < n; ++i)
    for (int k = 0; k < nrhs; ++k) x[k * n + i] = b[k * n + i] / d[i];
  if (std::find(d.begin(), d.end(), 0.0) != d.end()) warn_singular(0);
  return x;
}

// A tridiagonal matrix: dptsv for a symmetric one with a positive diagonal
// while it factors, else dgtsv with partial pivoting.
std::vector<double> tridiagonal_solve(const lsparse& a, const std::vector<double>& b, int nrhs) {
  int n = a.n, info = 0;
  std::vector<double> d, dl, du;
  diagonals(a, d, dl, du);
  bool spd = true;
  for (int i = 0; i < n && spd; ++i) spd = d[std::size_t(i)] > 0 && (i + 1 == n || dl[std::size_t(i)] == du[std::size_t(i)]);
  std::vector<double> x = b;
  if (spd) {
    std::vector<double> dd = d, ee = dl;
    dptsv_(&n, &nrhs, dd.data(), ee.data(), x.data(), &n, &info);
    if (info == 0) return x;
    x = b;
  }
  dgtsv_(&n, &nrhs, dl.data(), d.data(), du.data(), x.data(), &n, &info);
  if (info != 0) warn_singular(0);
  return x;
}

bool symmetric_positive_diagonal(const lsparse& a) {
  // The transpose's columns, filled in row order, must repeat the matrix's own.
  std::vector<int> start(a.jc.begin(), a.jc.end() - 1);
  std::vector<int> count(std::size_t(a.n) + 1, 0);
  for (int r : a.ir) ++count[std::size_t(r) + 1];
  std::partial_sum(count.begin(), count.end(), count.begin());
  if (count != a.jc) return false;
  std::vector<int> next(count.begin(), count.end() - 1);
  for (int j = 0; j < a.n; ++j)
    for (int p = a.jc[j]; p < a.jc[j + 1]; ++p) {
      int q = next[std::size_t(a.ir[p])]++;
      if (a.ir[q] != j || a.v[q] != a.v[p]) return false;
    }
  for (int j = 0; j < a.n; ++j) {
    auto first = a.ir.begin() + a.jc[j], last = a.ir.begin() + a.jc[j + 1];
    auto at = std::lower_bound(first, last, j);
    if (at == last || *at != j || a.v[std::size_t(at - a.ir.begin())] <= 0) return false;
  }
  return true;
}

// The Cholesky solve; false when the matrix is not positive definite.
bool cholmod_solve_into(const lsparse& a, const std::vector<double>& b, int nrhs, std::vector<double>& x) {
  cholmod_common c;
  cholmod_start(&c);
  c.print = 0;
  c.quick_return_if_not_posdef = 1;
  cholmod_sparse A{};
  A.nrow = A.ncol = std::size_t(a.n);
  A.nzmax = a.v.size();
  A.p = const_cast<int*>(a.jc.data());
  A.i = const_cast<int*>(a.ir.data());
  A.x = const_cast<double*>(a.v.data());
  A.stype = 1;  // the upper triangle stands for the symmetric matrix
  A.itype = CHOLMOD_INT;
  A.xtype = CHOLMOD_REAL;
  A.dtype = CHOLMOD_DOUBLE;
  A.sorted = 1;
  A.packed = 1;
  cholmod_factor* L = cholmod_analyze(&A, &c);
  bool ok = L && cholmod_factorize(&A, L, &c) && c.status == CHOLMOD_OK && L->minor == L->n;
  if (ok) {
    double rc = cholmod_rcond(L, &c);
    if (tiny(rc)) warn_singular(rc);
    cholmod_dense B{};
    B.nrow = B.d = std::size_t(a.n);
    B.ncol = std::size_t(nrhs);
    B.nzmax = b.size();
    B.x = const_cast<double*>(b.data());
    B.xtype = CHOLMOD_REAL;
    B.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* X = cholmod_solve(CHOLMOD_A, L, &B, &c);
    const double* xs = static_cast<const double*>(X->x);
    x.assign(xs, xs + b.size());
    cholmod_free_dense(&X, &c);
  }
  cholmod_free_factor(&L, &c);
  cholmod_finish(&c);
  return ok;
}

void umfpack_solve_into(const lsparse& a, const std::vector<double>& b, int nrhs, std::vector<double>& x) {
  double control[UMFPACK_CONTROL], info[UMFPACK_INFO];
  umfpack_di_defaults(control);
  void *symbolic = nullptr, *numeric = nullptr;
  const int* p = a.jc.data();
  const int* i = a.ir.data();
  const double* v = a.v.data();
  int status = umfpack_di_symbolic(a.n, a.n, p, i, v, &symbolic, control, info);
  if (status < 0) rt_error("mldivide: UMFPACK failed to factor the matrix");
  status = umfpack_di_numeric(p, i, v, symbolic, &numeric, control, info);
  umfpack_di_free_symbolic(&symbolic);
  if (status < 0) rt_error("mldivide: UMFPACK failed to factor the matrix");
  double rc = info[UMFPACK_RCOND];
  if (status == UMFPACK_WARNING_singular_matrix) rc = 0;
  if (tiny(rc)) warn_singular(rc);
  x.assign(b.size(), 0.0);
  std::size_t n = std::size_t(a.n);
  for (int k = 0; k < nrhs; ++k)
    umfpack_di_solve(UMFPACK_A, p, i, v, x.data() + k * n, b.data() + k * n, numeric, control, info);
  umfpack_di_free_numeric(&numeric);
}

}  // namespace

std::vector<double> sparse_solve(const lsparse& a, const std::vector<double>& b, int nrhs) {
  std::vector<double> x;
  if (a.n == 0 || nrhs == 0) return std::vector<double>(b.size(), 0.0);
  int lower, upper;
  bands(a, lower, upper);
  if (lower == 0 && upper == 0) return diagonal_solve(a, b, nrhs);
  if (lower <= 1 && upper <= 1) return tridiagonal_solve(a, b, nrhs);
  if (!symmetric_positive_diagonal(a) || !cholmod_solve_into(a, b, nrhs, x)) umfpack_solve_into(a, b, nrhs, x);
  return x;
}

}  // namespace zl
