// Factorizations: eig, svd, qr, lu and chol through LAPACK.
#include <algorithm>

#include "base/rterror.h"
#include "linalg/lapack.h"

namespace zl {
namespace {

// Each entry above the diagonal must equal its mirror below exactly, so a matrix that is symmetric
// only up to rounding goes down the general path; at compares the real parts, and callers use this
// only on real input.
bool is_symmetric(const lmat& a) {
  for (int j = 0; j < a.cols; ++j)
    for (int i = 0; i < j; ++i)
      if (a.at(i, j) != a.at(j, i)) return false;
  return true;
}

// Eigenvalues (ascending) and, with vectors, orthonormal eigenvectors in a.
std::vector<double> symmetric_eig(lmat& a, bool vectors) {
  int n = a.rows, lwork = -1, info;
  std::vector<double> w(n);
  double size;
  const char* job = vectors ? "V" : "N";
  // The first call, with lwork = -1, is LAPACK's workspace query: dsyev writes its best work
  // length into size, and the second call does the work with a buffer of that length.
  dsyev_(job, "U", &n, a.re.data(), &n, w.data(), &size, &lwork, &info, 1, 1);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  // dsyev overwrites a: with job "V" its columns become the eigenvectors, and with "N" its upper
  // triangle is destroyed, so callers that need A afterwards pass a copy.
  dsyev_(job, "U", &n, a.re.data(), &n, w.data(), work.data(), &lwork, &info, 1, 1);
  // A positive info means the iteration did not converge.
  if (info > 0) rt_error("eig: the algorithm failed to converge");
  return w;
}

// wr[j] and wi[j] are the real and imaginary parts of eigenvalue j; vr holds the right
// eigenvectors column-major, n*n entries when they are asked for, otherwise a single element so
// that its data pointer is valid.
struct general_eig {
  std::vector<double> wr, wi, vr;
};

// Balanced, as Octave's eig does by default.
general_eig nonsymmetric_eig(const lmat& a, bool vectors) {
  int n = a.rows, lwork = -1, info, ilo, ihi, one = 1;
  // dgeevx destroys the matrix it reduces, so it works on a copy.
  lmat f = a;
  general_eig g{std::vector<double>(n), std::vector<double>(n), std::vector<double>(vectors ? size_t(n) * n : 1)};
  std::vector<double> scale(n), rconde(n), rcondv(n);
  // dgeevx takes an integer workspace of 2n-2, kept at least 1.
  std::vector<int> iwork(std::max(1, 2 * n - 2));
  double abnrm, size, vl;
  const char* job = vectors ? "V" : "N";
  // LAPACK needs a leading dimension of at least 1 even when no right vectors are formed.
  int ldvr = vectors ? n : 1;
  // "B" permutes and scales the matrix before reducing it; left vectors and condition numbers
  // ("N") are not computed, so vl with leading dimension one, rconde and rcondv are only
  // placeholders.
  dgeevx_("B", "N", job, "N", &n, f.re.data(), &n, g.wr.data(), g.wi.data(), &vl, &one, g.vr.data(),
          &ldvr, &ilo, &ihi, scale.data(), &abnrm, rconde.data(), rcondv.data(), &size, &lwork,
          iwork.data(), &info, 1, 1, 1, 1);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  dgeevx_("B", "N", job, "N", &n, f.re.data(), &n, g.wr.data(), g.wi.data(), &vl, &one, g.vr.data(),
          &ldvr, &ilo, &ihi, scale.data(), &abnrm, rconde.data(), rcondv.data(), work.data(), &lwork,
          iwork.data(), &info, 1, 1, 1, 1);
  if (info > 0) rt_error("eig: the algorithm failed to converge");
  return g;
}

// A complex pair's vectors are stored as real and imaginary columns j, j+1.
lmat pair_vectors(const general_eig& g, int n) {
  // Example for n = 2 with a pair whose wi[0] > 0: column 0 becomes vr0 + i·vr1, and column 1,
  // whose wi is negative, becomes the conjugate vr0 - i·vr1, reaching one column back (at - n) for
  // the real part. A real eigenvalue copies its column unchanged.
  lmat v(n, n);
  v.im.resize(v.numel());
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      size_t at = size_t(j) * n + i;
      if (g.wi[j] == 0) {
        v.re[at] = g.vr[at];
      } else if (g.wi[j] > 0) {
        v.re[at] = g.vr[at];
        v.im[at] = g.vr[at + n];
      } else {
        v.re[at] = g.vr[at - n];
        v.im[at] = -g.vr[at];
      }
    }
  }
  narrow(v);
  return v;
}

// Builds an n x 1 matrix from separate real and imaginary parts; callers pass an empty im for a
// real column.
lmat column(const std::vector<double>& re, const std::vector<double>& im) {
  lmat c(int(re.size()), 1);
  c.re = re;
  c.im = im;
  narrow(c);
  return c;
}

// Places d's entries on the main diagonal of a zero rows x cols matrix, so d may have at most
// min(rows, cols) entries; the imaginary part is written at column-major offset i*rows + i.
lmat diagonal(const lmat& d, int rows, int cols) {
  lmat m(rows, cols);
  if (d.is_complex()) m.im.resize(m.numel());
  for (int i = 0; i < int(d.numel()); ++i) {
    m.at(i, i) = d.re[i];
    if (d.is_complex()) m.im[size_t(i) * rows + i] = d.im[i];
  }
  return m;
}

// Because i runs up to j, the diagonal is checked too, and a diagonal entry with a nonzero
// imaginary part fails, since im must equal its own negative; it is called only on complex input.
bool is_hermitian(const lmat& a) {
  for (int j = 0; j < a.cols; ++j)
    for (int i = 0; i <= j; ++i) {
      size_t ij = size_t(j) * a.rows + i, ji = size_t(i) * a.rows + j;
      if (a.re[ij] != a.re[ji] || a.im[ij] != -a.im[ji]) return false;
    }
  return true;
}

// Hermitian A: real ascending eigenvalues; vectors (when asked) replace z.
std::vector<double> hermitian_eig(std::vector<zdouble>& z, int n, bool vectors) {
  int lwork = -1, info;
  // zheev needs a real workspace of 3n-2 entries, kept at least 1.
  std::vector<double> w(n), rwork(std::max(1, 3 * n - 2));
  zdouble size;
  const char* job = vectors ? "V" : "N";
  zheev_(job, "U", &n, z.data(), &n, w.data(), &size, &lwork, rwork.data(), &info, 1, 1);
  // A complex routine returns the queried size as a complex value, and its real part is the
  // length.
  lwork = query_size(size.real());
  std::vector<zdouble> work(lwork);
  zheev_(job, "U", &n, z.data(), &n, w.data(), work.data(), &lwork, rwork.data(), &info, 1, 1);
  if (info > 0) rt_error("eig: the algorithm failed to converge");
  return w;
}

// General complex A, balanced: eigenvalues, and vectors in vr when asked.
std::vector<zdouble> complex_eig(std::vector<zdouble> z, int n, std::vector<zdouble>* vr) {
  // z is taken by value because zgeevx overwrites it; ldvr is 1, the smallest value LAPACK
  // accepts, when no vectors are wanted.
  int lwork = -1, info, ilo, ihi, one = 1, ldvr = vr ? n : 1;
  // dummy gives the vector argument a valid pointer when vr is null.
  std::vector<zdouble> w(n), dummy(1);
  std::vector<double> scale(n), rconde(n), rcondv(n), rwork(2 * size_t(n));
  double abnrm;
  zdouble size, vl;
  if (vr) vr->resize(size_t(n) * n);
  zdouble* v = vr ? vr->data() : dummy.data();
  const char* job = vr ? "V" : "N";
  zgeevx_("B", "N", job, "N", &n, z.data(), &n, w.data(), &vl, &one, v, &ldvr, &ilo, &ihi,
          scale.data(), &abnrm, rconde.data(), rcondv.data(), &size, &lwork, rwork.data(), &info, 1, 1, 1, 1);
  lwork = query_size(size.real());
  std::vector<zdouble> work(lwork);
  zgeevx_("B", "N", job, "N", &n, z.data(), &n, w.data(), &vl, &one, v, &ldvr, &ilo, &ihi,
          scale.data(), &abnrm, rconde.data(), rcondv.data(), work.data(), &lwork, rwork.data(), &info, 1, 1, 1, 1);
  if (info > 0) rt_error("eig: the algorithm failed to converge");
  return w;
}

eig_result complex_eig_vectors(const lmat& a) {
  int n = a.rows;
  std::vector<zdouble> z = to_complex(a);
  eig_result r;
  if (is_hermitian(a)) {
    // hermitian_eig replaces z with the eigenvectors, so D must be formed before V is read from z;
    // in the other order V would hold A's entries.
    r.D = diagonal(column(hermitian_eig(z, n, true), {}), n, n);
    r.V = to_lmat(n, n, z);
    return r;
  }
  std::vector<zdouble> v, w = complex_eig(z, n, &v);
  r.V = to_lmat(n, n, v);
  r.D = diagonal(to_lmat(n, 1, w), n, n);
  return r;
}

// Non-finite entries are rejected before any LAPACK call.
void check_eig_input(const lmat& a) {
  require_square(a, "eig");
  if (!all_finite(a)) rt_error("EIG: matrix contains Inf or NaN values");
}

void check_svd_input(const lmat& a) {
  if (!all_finite(a)) rt_error("svd: cannot take SVD of matrix containing Inf or NaN values");
}

}  // namespace

// A 0x0 matrix gives an empty result; complex input goes to zheev when it is Hermitian and to
// zgeevx otherwise; real symmetric input goes to dsyev (ascending real values); and the rest goes
// to dgeevx, whose wr and wi form the column.
lmat eig(const lmat& a) {
  check_eig_input(a);
  if (a.rows == 0) return lmat();
  if (a.is_complex()) {
    std::vector<zdouble> z = to_complex(a);
    if (is_hermitian(a)) return column(hermitian_eig(z, a.rows, false), {});
    return to_lmat(a.rows, 1, complex_eig(z, a.rows, nullptr));
  }
  if (is_symmetric(a)) {
    // dsyev destroys its input, hence the copy.
    lmat f = a;
    return column(symmetric_eig(f, false), {});
  }
  general_eig g = nonsymmetric_eig(a, false);
  return column(g.wr, g.wi);
}

// V and D satisfy A*V = V*D; for a real symmetric A, V starts as a copy of A, which dsyev turns
// into the eigenvectors in place.
eig_result eig_vectors(const lmat& a) {
  check_eig_input(a);
  int n = a.rows;
  eig_result r;
  if (n == 0) return r;
  if (a.is_complex()) return complex_eig_vectors(a);
  if (is_symmetric(a)) {
    r.V = a;
    r.D = diagonal(column(symmetric_eig(r.V, true), {}), n, n);
    return r;
  }
  general_eig g = nonsymmetric_eig(a, true);
  r.V = pair_vectors(g, n);
  r.D = diagonal(column(g.wr, g.wi), n, n);
  return r;
}

// Only the singular values are computed ("N" for U and VT), so u and vt are one-element
// placeholders with leading dimension one; a matrix with no rows or no columns gives a 0x1 column.
lmat svd(const lmat& a) {
  int m = a.rows, n = a.cols, k = std::min(m, n), lwork = -1, info, one = 1;
  std::vector<double> s(k);
  check_svd_input(a);
  if (k == 0) return lmat(0, 1);
  if (a.is_complex()) {
    std::vector<zdouble> z = to_complex(a), work(1);
    // zgesvd takes a real workspace of 5·min(m, n).
    std::vector<double> rwork(5 * size_t(k));
    zdouble u, vt;
    zgesvd_("N", "N", &m, &n, z.data(), &m, s.data(), &u, &one, &vt, &one, work.data(), &lwork,
            rwork.data(), &info, 1, 1);
    // The query leaves the size in work[0], and the buffer is resized to it before the real call.
    lwork = query_size(work[0].real());
    work.resize(lwork);
    zgesvd_("N", "N", &m, &n, z.data(), &m, s.data(), &u, &one, &vt, &one, work.data(), &lwork,
            rwork.data(), &info, 1, 1);
  } else {
    // dgesvd overwrites A, hence the copy.
    lmat f = a;
    double u, vt, size;
    dgesvd_("N", "N", &m, &n, f.re.data(), &m, s.data(), &u, &one, &vt, &one, &size, &lwork, &info, 1, 1);
    lwork = query_size(size);
    std::vector<double> work(lwork);
    dgesvd_("N", "N", &m, &n, f.re.data(), &m, s.data(), &u, &one, &vt, &one, work.data(), &lwork,
            &info, 1, 1);
  }
  if (info > 0) rt_error("svd: the algorithm failed to converge");
  return column(s, {});
}

// Example: for a 3x2 A, econ ("S") gives U 3x2, S 2x2 and V 2x2, and the full form ("A") gives U
// 3x3, S 3x2 with the values on its diagonal, and V 2x2. V is the transpose of the VT that dgesvd
// returns.
svd_result svd_vectors(const lmat& a, bool econ) {
  require_real(a, "svd");
  check_svd_input(a);
  int m = a.rows, n = a.cols, k = std::min(m, n), lwork = -1, info;
  // With no rows or no columns, the full form is built directly: identity U and V around an
  // all-zero S.
  if (k == 0 && !econ) return {identity(m), lmat(m, n), identity(n)};
  int ucols = econ ? k : m, vrows = econ ? k : n;
  const char* job = econ ? "S" : "A";
  lmat f = a, u(m, ucols), vt(vrows, n);
  // s and the leading dimensions are kept at least 1 so that LAPACK gets valid pointers and sizes
  // when k is 0; s is cut back to k before it is used.
  std::vector<double> s(std::max(k, 1));
  int ldu = std::max(m, 1), ldvt = std::max(vrows, 1);
  double size;
  dgesvd_(job, job, &m, &n, f.re.data(), &ldu, s.data(), u.re.data(), &ldu, vt.re.data(), &ldvt,
          &size, &lwork, &info, 1, 1);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  // In the economy case with k = 0 the query still runs, but the factorization is skipped and the
  // zero-sized factors are returned.
  if (k > 0)
    dgesvd_(job, job, &m, &n, f.re.data(), &ldu, s.data(), u.re.data(), &ldu, vt.re.data(), &ldvt,
            work.data(), &lwork, &info, 1, 1);
  if (k > 0 && info > 0) rt_error("svd: the algorithm failed to converge");
  s.resize(k);
  return {u, diagonal(column(s, {}), econ ? k : m, econ ? k : n), transpose(vt)};
}

// X = qr(A): dgeqrf's result, R on and above the diagonal.
lmat qr_factor(const lmat& a) {
  require_real(a, "qr");
  int m = a.rows, n = a.cols, lwork = -1, info;
  lmat f = a;
  // A matrix with no rows or no columns is returned unchanged.
  if (std::min(m, n) == 0) return f;
  std::vector<double> tau(std::min(m, n));
  double size;
  dgeqrf_(&m, &n, f.re.data(), &m, tau.data(), &size, &lwork, &info);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  // Below the diagonal, dgeqrf leaves the Householder vectors without their implicit unit leading
  // entries.
  dgeqrf_(&m, &n, f.re.data(), &m, tau.data(), work.data(), &lwork, &info);
  // Octave hands out each Householder vector scaled by its tau.
  for (int j = 0; j < int(tau.size()); ++j)
    for (int i = j + 1; i < m; ++i) f.at(i, j) *= tau[j];
  return f;
}

// dgeqrf once more for tau, then dorgqr forms the first qcols columns of Q.
qr_result qr(const lmat& a, bool econ) {
  require_real(a, "qr");
  int m = a.rows, n = a.cols, k = std::min(m, n), lwork = -1, info, lda = std::max(m, 1);
  // Example: for a 4x2 A, econ gives Q 4x2 and R 2x2, while the full form gives Q 4x4 and R 4x2;
  // for a 2x3 A both give Q 2x2 and R 2x3.
  int qcols = econ ? k : m, rrows = econ ? k : m;
  lmat f = a;
  std::vector<double> tau(std::max(k, 1));
  double size;
  dgeqrf_(&m, &n, f.re.data(), &lda, tau.data(), &size, &lwork, &info);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  if (k > 0) dgeqrf_(&m, &n, f.re.data(), &m, tau.data(), work.data(), &lwork, &info);
  qr_result r{lmat(m, qcols), lmat(rrows, n)};
  // R takes the upper trapezoid of f, cut off at rrows rows.
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= std::min(j, rrows - 1); ++i) r.R.at(i, j) = f.at(i, j);
  // Q starts with f's reflector columns; dorgqr reads the parts of its first k columns below the
  // diagonal, together with tau, and overwrites all qcols columns with the orthogonal factor.
  for (int j = 0; j < std::min(qcols, n); ++j)
    for (int i = 0; i < m; ++i) r.Q.at(i, j) = f.at(i, j);
  if (qcols == 0 || m == 0) return r;
  // lwork is reset so that the next call is a fresh workspace query, this time for dorgqr.
  lwork = -1;
  dorgqr_(&m, &qcols, &k, r.Q.re.data(), &m, tau.data(), &size, &lwork, &info);
  lwork = query_size(size);
  work.resize(lwork);
  dorgqr_(&m, &qcols, &k, r.Q.re.data(), &m, tau.data(), work.data(), &lwork, &info);
  return r;
}

// Returns dgetrf's packed result: U on and above the diagonal and L's multipliers below it, with
// L's unit diagonal implicit; the pivot indices are dropped.
lmat lu_factor(const lmat& a) {
  require_real(a, "lu");
  int m = a.rows, n = a.cols, info;
  if (a.numel() == 0) return lmat();
  lmat f = a;
  std::vector<int> ipiv(std::min(m, n));
  dgetrf_(&m, &n, f.re.data(), &m, ipiv.data(), &info);
  return f;
}

// An empty A gives three 0x0 factors, as in Octave.
lu_result lu(const lmat& a) {
  require_real(a, "lu");
  if (a.numel() == 0) return {};
  int m = a.rows, n = a.cols, k = std::min(m, n), info;
  lmat f = a;
  std::vector<int> ipiv(k);
  dgetrf_(&m, &n, f.re.data(), &m, ipiv.data(), &info);
  // L is m x k with a unit diagonal, U is k x n, and P is m x m.
  lu_result r{lmat(m, k), lmat(k, n), lmat(m, m)};
  for (int j = 0; j < k; ++j) {
    r.L.at(j, j) = 1;
    for (int i = j + 1; i < m; ++i) r.L.at(i, j) = f.at(i, j);
  }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= std::min(j, k - 1); ++i) r.U.at(i, j) = f.at(i, j);
  // Row i of P*A is row perm[i] of A.
  std::vector<int> perm(m);
  for (int i = 0; i < m; ++i) perm[i] = i;
  // ipiv is 1-based and its swaps are applied in order. Example for m = 3 with ipiv {3, 3, 3}:
  // perm goes from {0,1,2} to {2,1,0} to {2,0,1}, so row 0 of P has its 1 in column 2.
  for (int i = 0; i < k; ++i) std::swap(perm[i], perm[ipiv[i] - 1]);
  for (int i = 0; i < m; ++i) r.P.at(i, perm[i]) = 1;
  return r;
}

// Folds P into L so that A = L*U with a row-permuted L: row i of L moves to row p, where P(i, p) =
// 1, which makes L equal to P'*L; the third factor is left empty.
lu_result lu_permuted(const lmat& a) {
  lu_result r = lu(a);
  lmat l(r.L.rows, r.L.cols);
  for (int i = 0; i < r.P.rows; ++i)
    for (int p = 0; p < r.P.cols; ++p)
      if (r.P.at(i, p) != 0)
        for (int j = 0; j < l.cols; ++j) l.at(p, j) = r.L.at(i, j);
  return {l, r.U, lmat()};
}

lmat chol(const lmat& a) {
  if (!is_square(a)) rt_error("chol: requires square matrix");
  require_real(a, "chol");
  int n = a.rows, info = 0;
  lmat r = a;
  // dpotrf reads and writes only the upper triangle; for n = 0 the input comes back as it is.
  if (n > 0) dpotrf_("U", &n, r.re.data(), &n, &info, 1);
  // A positive info means a leading minor is not positive definite.
  if (info > 0) rt_error("chol: input matrix must be positive definite");
  // After dpotrf the strict lower triangle still holds A's entries, so it is zeroed to leave R
  // with A = R'*R.
  for (int j = 0; j < n; ++j)
    for (int i = j + 1; i < n; ++i) r.at(i, j) = 0;
  return r;
}

}  // namespace zl
