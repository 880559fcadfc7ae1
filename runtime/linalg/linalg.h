// Dense linear algebra as Octave computes it, through BLAS and LAPACK (the
// same routines Octave calls, so results agree to the last bits where the
// routines are deterministic).
//
// Every routine works on `lmat`: rows x cols doubles in column-major order, the
// imaginary part in `im` (empty for a real matrix); all take real and complex
// matrices. Complex results whose imaginary parts are all zero come back real,
// as Octave narrows them.
//
// Square systems, inverses and determinants go by the kind of matrix, as in
// Octave: triangular (nonzero diagonal) by substitution, Hermitian with a
// positive diagonal by Cholesky when it succeeds and is well conditioned, the
// rest by LU (an ill-conditioned Hermitian system warns once for Cholesky and
// once more for LU, as Octave does).
//
// Errors go through rt_error with Octave's texts ("operator *: nonconformant
// arguments (op1 is 1x2, op2 is 1x2)", "chol: input matrix must be positive
// definite"). A square system or inverse that is singular to machine precision
// (rcond + 1 == 1) prints Octave's "warning: matrix singular to machine
// precision" on standard error, with ", rcond = %g" unless rcond is zero. An
// exactly singular system is then solved in the least-squares sense and an
// exactly singular inverse is all Inf; otherwise the result stands.
#pragma once
#include <vector>

namespace zl {

struct lmat {
  int rows = 0, cols = 0;
  std::vector<double> re, im;  // column-major; im empty when real

  lmat() = default;
  lmat(int r, int c) : rows(r), cols(c), re(size_t(r) * size_t(c)) {}
  size_t numel() const { return size_t(rows) * size_t(cols); }
  bool is_complex() const { return !im.empty(); }
  double& at(int i, int j) { return re[size_t(j) * rows + i]; }
  double at(int i, int j) const { return re[size_t(j) * rows + i]; }
};

// C = A*B for m x k A and k x n B, column-major, real: the raw product that
// mtimes uses (ddot, dgemv or dgemm by shape, as Octave picks them).
void gemm(int m, int n, int k, const double* a, const double* b, double* c);

lmat mtimes(const lmat& a, const lmat& b);    // A*B (a 1x1 operand scales)
// Octave warns when the reciprocal condition number vanishes next to 1 (or
// is NaN), with "warning: matrix singular to machine precision" on standard
// error, naming the number unless it is zero.
bool tiny(double rc);
void warn_singular(double rc);
lmat mldivide(const lmat& a, const lmat& b);
// A square sparse matrix in compressed-column storage: column j holds the
// entries jc[j] .. jc[j+1]-1, their rows (ascending, 0-based) in ir.
struct lsparse {
  int n = 0;
  const std::vector<int>& jc;
  const std::vector<int>& ir;
  const std::vector<double>& v;
};
// X = A\B for nrhs columns of B (column-major), as Octave's sparse solve: a
// diagonal A element by element, a tridiagonal one by LAPACK's dptsv or
// dgtsv, CHOLMOD's Cholesky factor when A is symmetric with a positive
// diagonal and positive definite, else UMFPACK's LU; warns as the dense
// solves do.
std::vector<double> sparse_solve(const lsparse& a, const std::vector<double>& b, int nrhs);  // A\B: LU when square, else minimum-norm least squares
lmat mrdivide(const lmat& a, const lmat& b);  // A/B = (B.'\A.').'
lmat inv(const lmat& a);
lmat det(const lmat& a);  // 1x1

// Eigenvalues as a column: ascending for symmetric (Hermitian) A, else
// LAPACK's order;
// empty A gives 0x0; Inf or NaN elements are an error, as for svd.
lmat eig(const lmat& a);
struct eig_result {
  lmat V, D;  // A*V = V*D
};
eig_result eig_vectors(const lmat& a);

lmat svd(const lmat& a);  // singular values, descending column
struct svd_result {
  lmat U, S, V;  // A = U*S*V'
};
svd_result svd_vectors(const lmat& a, bool econ = false);

struct qr_result {
  lmat Q, R;
};
qr_result qr(const lmat& a, bool econ = false);  // [Q,R] = qr(A) and qr(A,0)
lmat qr_factor(const lmat& a);                   // X = qr(A): R = triu(X), tau-scaled Householder vectors below

struct lu_result {
  lmat L, U, P;  // P*A = L*U; P empty for the two-output form
};
lu_result lu(const lmat& a);           // [L,U,P] = lu(A)
lu_result lu_permuted(const lmat& a);  // [L,U] = lu(A): L = P'*L
lmat lu_factor(const lmat& a);         // Y = lu(A): L-eye+U in one matrix

// Upper triangular R with R'*R = A; with `failed`, see chol_of.
lmat chol(const lmat& a, int* failed = nullptr);

// Singular values above tol count; a negative tol stands for Octave's default
// max(size(A)) * s(1) * eps.
int rank(const lmat& a, double tol = -1);
// Empty A gives 0x0; A with Inf or NaN elements an all-NaN result.
lmat pinv(const lmat& a);

// norm(A, p) for p = 1, 2, Inf (matrices and vectors), and for vectors also
// -Inf, 0 (the count of nonzero elements) and any positive p; a matrix with
// Inf or NaN elements has a NaN 2-norm. norm_fro is norm(A, 'fro').
double norm(const lmat& a, double p = 2);
double norm_fro(const lmat& a);

}  // namespace zl
