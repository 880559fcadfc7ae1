// Eigenvalues and eigenvectors: dsyev/zheev for symmetric (Hermitian) matrices, balanced dgeevx/zgeevx otherwise.
#include <algorithm>

#include "base/rterror.h"
#include "linalg/lapack.h"

namespace zl {
namespace {

// Entries must match their mirror exactly; any difference, however small, sends a real matrix to
// dgeevx instead of dsyev.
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
  // The lwork = -1 call only asks dsyev for its best workspace length, which is returned in size.
  dsyev_(job, "U", &n, a.re.data(), &n, w.data(), &size, &lwork, &info, 1, 1);
  lwork = query_size(size);
  std::vector<double> work(lwork);
  dsyev_(job, "U", &n, a.re.data(), &n, w.data(), work.data(), &lwork, &info, 1, 1);
  if (info > 0) rt_error("eig: the algorithm failed to converge");
  return w;
}

// For eigenvalue j, wr[j] and wi[j] hold its parts; vr has the n*n block of right vectors only
// when vectors are asked for, and one placeholder element otherwise.
struct general_eig {
  std::vector<double> wr, wi, vr;
};

// Balanced, as Octave's eig does by default.
general_eig nonsymmetric_eig(const lmat& a, bool vectors) {
  int n = a.rows, lwork = -1, info, ilo, ihi, one = 1;
  // The copy is needed because dgeevx destroys the matrix it reduces.
  lmat f = a;
  general_eig g{std::vector<double>(n), std::vector<double>(n), std::vector<double>(vectors ? size_t(n) * n : 1)};
  std::vector<double> scale(n), rconde(n), rcondv(n);
  std::vector<int> iwork(std::max(1, 2 * n - 2));
  double abnrm, size, vl;
  const char* job = vectors ? "V" : "N";
  int ldvr = vectors ? n : 1;
  // "B" balances the matrix (permuting and scaling it) first; with sense "N" the condition-number
  // arrays are placeholders, and no left vectors are formed.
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
  // For a pair with wi[j] > 0, column j is vr[j] + i·vr[j+1]; the next column, whose wi is
  // negative, reaches back n entries for the real part and negates its own column for the
  // conjugate.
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

// With i running up to j, the diagonal is checked too, and a diagonal entry with a nonzero
// imaginary part fails the test.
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
  lwork = query_size(size.real());
  std::vector<zdouble> work(lwork);
  zheev_(job, "U", &n, z.data(), &n, w.data(), work.data(), &lwork, rwork.data(), &info, 1, 1);
  if (info > 0) rt_error("eig: the algorithm failed to converge");
  return w;
}

// General complex A, balanced: eigenvalues, and vectors in vr when asked.
std::vector<zdouble> complex_eig(std::vector<zdouble> z, int n, std::vector<zdouble>* vr) {
  // z is a by-value copy because zgeevx overwrites it; when vr is null, a one-element dummy and an
  // ldvr of 1 satisfy LAPACK.
  int lwork = -1, info, ilo, ihi, one = 1, ldvr = vr ? n : 1;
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
    // hermitian_eig overwrites z with the eigenvectors, so D has to be built before V is read from
    // z.
    r.D = diagonal(column(hermitian_eig(z, n, true), {}), n, n);
    r.V = to_lmat(n, n, z);
    return r;
  }
  std::vector<zdouble> v, w = complex_eig(z, n, &v);
  r.V = to_lmat(n, n, v);
  r.D = diagonal(to_lmat(n, 1, w), n, n);
  return r;
}

void check_eig_input(const lmat& a) {
  require_square(a, "eig");
  if (!all_finite(a)) rt_error("EIG: matrix contains Inf or NaN values");
}
}  // namespace

// A 0x0 matrix gives an empty result; for real non-symmetric input the column is made from wr and
// wi, so a conjugate pair shows up as complex entries.
lmat eig(const lmat& a) {
  check_eig_input(a);
  if (a.rows == 0) return lmat();
  if (a.is_complex()) {
    std::vector<zdouble> z = to_complex(a);
    if (is_hermitian(a)) return column(hermitian_eig(z, a.rows, false), {});
    return to_lmat(a.rows, 1, complex_eig(z, a.rows, nullptr));
  }
  if (is_symmetric(a)) {
    // dsyev destroys its input, so it gets a copy.
    lmat f = a;
    return column(symmetric_eig(f, false), {});
  }
  general_eig g = nonsymmetric_eig(a, false);
  return column(g.wr, g.wi);
}

eig_result eig_vectors(const lmat& a) {
  check_eig_input(a);
  int n = a.rows;
  eig_result r;
  if (n == 0) return r;
  if (a.is_complex()) return complex_eig_vectors(a);
  if (is_symmetric(a)) {
    // V starts as A, and dsyev replaces it in place with the orthonormal eigenvectors, while D
    // takes the ascending eigenvalues.
    r.V = a;
    r.D = diagonal(column(symmetric_eig(r.V, true), {}), n, n);
    return r;
  }
  general_eig g = nonsymmetric_eig(a, true);
  r.V = pair_vectors(g, n);
  r.D = diagonal(column(g.wr, g.wi), n, n);
  return r;
}

}  // namespace zl
