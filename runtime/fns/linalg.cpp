// Linear algebra builtins: the M front-ends of the linalg family, several-output forms included.
#include <cmath>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"
#include "linalg/lapack.h"
#include "linalg/linalg.h"

namespace zl {

// A sparse matrix is factored as its full matrix.
static lmat to_lmat(const Mat& x) {
  // A held sparse matrix is expanded to its full form and converted by one recursive call; the
  // dense path copies every real element in column-major order, and fills the imaginary part only
  // when x is complex.
  if (held_sparse(x)) return to_lmat(full_of(sparse_of(x)));
  lmat a(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) a.re[k] = x.re()[k];
  if (x.isc()) a.im.assign(x.im(), x.im() + x.numel());
  return a;
}

static Mat from_lmat(const lmat& a) {
  // Whether the result gets imaginary parts follows a.is_complex(); each element is narrowed to
  // m_type in the same column-major order.
  Mat x(a.is_complex() ? 1 : 0, a.rows, a.cols);
  for (std::size_t k = 0; k < a.numel(); ++k) {
    x.re_w()[k] = m_type(a.re[k]);
    if (a.is_complex()) x.im_w()[k] = m_type(a.im[k]);
  }
  return x;
}

// Any complex input raises an error naming the caller, so the callers below check before
// converting.
static void no_complex(const Mat& x, const char* who) {
  if (x.isc()) rt_error(std::string(who) + ": complex matrices are not supported");
}

// Also true for 1x1 and for empty 1x0 or 0x1 shapes.
static bool is_vector(const Mat& x) { return x.rows() == 1 || x.cols() == 1; }

}  // namespace zl

using zl::from_lmat;
using zl::to_lmat;

Mat norm(const Mat& x) { return Mat(m_type(zl::norm(to_lmat(x)))); }
Mat norm(const Mat& x, const Mat& p) {
  // A string p selects the Frobenius norm ("fro") or the infinity norm, spelled "inf" or "Inf"
  // exactly; any other text is an error.
  if (p.isstr()) {
    std::string t = zl::text_of(p);
    if (t == "fro") return Mat(m_type(zl::norm_fro(to_lmat(x))));
    if (t == "inf" || t == "Inf") return Mat(m_type(zl::norm(to_lmat(x), INFINITY)));
    zl::rt_error("norm: unrecognized option: " + t);
  }
  // A numeric p must be a scalar and is passed to zl::norm as a double.
  return Mat(m_type(zl::norm(to_lmat(x), zl::scalar_of(p, "norm"))));
}

// The sum of conj(a).*b, over the vectors or over each column.
// The dot products of `lines` runs of n consecutive elements of a and b,
// line_step apart: BLAS ddot on real values, as M reduces a leading dimension.
static Mat line_dots(const Mat& a, const Mat& b, int n, int lines, int line_step) {
  Mat out = zl::real_mat(1, lines);
  std::vector<double> x(n), y(n);
  for (int t = 0; t < lines; ++t) {
    for (int k = 0; k < n; ++k) {
      x[k] = a.re()[std::size_t(t) * line_step + k];
      y[k] = b.re()[std::size_t(t) * line_step + k];
    }
    out.re_w()[t] = m_type(cblas_ddot(n, x.data(), 1, y.data(), 1));
  }
  return out;
}

Mat dot(const Mat& a, const Mat& b) {
  // Sparse inputs are made dense, and the call recurses once.
  if (zl::held_sparse(a) || zl::held_sparse(b)) return dot(zl::dense(a), zl::dense(b));
  // Element counts must match, and the shapes too unless a is a vector. So a 1x3 row and a 3x1
  // column pass, but a 2x3 and a 3x2 do not.
  if (a.numel() != b.numel() || (!zl::is_vector(a) && (a.rows() != b.rows() || a.cols() != b.cols())))
    zl::rt_error("dot: sizes of X and Y must match");
  bool vectors = zl::is_vector(a) && zl::is_vector(b);
  // Real vectors give a single dot over all elements. Real matrices give one dot per column, as a
  // 1 x cols row.
  if (!a.isc() && !b.isc())
    return vectors ? line_dots(a, b, int(a.numel()), 1, 0) : line_dots(a, b, a.rows(), a.cols(), a.rows());
  // Both vectors are reshaped to columns so that a row times a column stays elementwise; only a is
  // conjugated.
  if (vectors)
    return sum(times(conj(reshape(a, Mat(double(a.numel())), Mat(1.0))), reshape(b, Mat(double(b.numel())), Mat(1.0))));
  return sum(times(conj(a), b));
}

// Along the first dimension (or along a row) M takes BLAS dot products, else a
// plain running sum of the products.
Mat dot(const Mat& a, const Mat& b, const Mat& dim) {
  // With dim given, the shapes must match exactly, even for vectors.
  if (a.rows() != b.rows() || a.cols() != b.cols()) zl::rt_error("dot: sizes of X and Y must match");
  double d = zl::scalar_of(dim, "dot");
  // BLAS is used only for real data along dim 1, or along dim 2 of a single row. Every other case
  // sums conj(a).*b along dim.
  if (!a.isc() && !b.isc() && d == 1) return line_dots(a, b, a.rows(), a.cols(), a.rows());
  if (!a.isc() && !b.isc() && d == 2 && a.rows() == 1) return line_dots(a, b, a.cols(), 1, 0);
  return sum(times(conj(a), b), dim);
}

// The cross products of the 3-element vectors of a and b along dim (the first
// dimension of length 3 when not given).
static Mat cross_of(const Mat& a, const Mat& b, const Mat* dim) {
  zl::no_complex(a, "cross");
  zl::no_complex(b, "cross");
  // Without dim, two vectors must each hold exactly 3 elements. The result is a row only when both
  // are rows, otherwise a column.
  if (!dim && zl::is_vector(a) && zl::is_vector(b)) {
    if (a.numel() != 3 || b.numel() != 3) zl::rt_error("cross: must have at least one dimension with 3 elements");
    const m_type *x = a.re(), *y = b.re();
    std::vector<double> c = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
    return a.rows() == 1 && b.rows() == 1 ? zl::row_of(c) : zl::col_of(c);
  }
  if (a.rows() != b.rows() || a.cols() != b.cols()) zl::rt_error("cross: X and Y must have the same dimensions");
  int d;
  if (dim) {
    d = int(zl::scalar_of(*dim, "cross"));
    if (a.size(d) != 3) zl::rt_error("cross: dimension DIM must have 3 elements");
  } else {
    // A 3-row shape wins over a 3-column one, so a 3x3 matrix is crossed down its columns.
    d = a.rows() == 3 ? 1 : a.cols() == 3 ? 2 : 0;
    if (!d) zl::rt_error("cross: must have at least one dimension with 3 elements");
  }
  Mat out = zl::real_mat(a.rows(), a.cols());
  // Along dim 1 each column's three elements are consecutive from t*3, since rows is 3. Along dim
  // 2, row t uses t, t+rows and t+2*rows; for a 2x3 matrix, row 1 uses elements 1, 3 and 5.
  int lines = d == 1 ? a.cols() : a.rows();
  std::size_t step = d == 1 ? 1 : std::size_t(a.rows());
  for (int t = 0; t < lines; ++t) {
    std::size_t s0 = d == 1 ? std::size_t(t) * 3 : std::size_t(t), s1 = s0 + step, s2 = s1 + step;
    const m_type *x = a.re(), *y = b.re();
    out.re_w()[s0] = x[s1] * y[s2] - x[s2] * y[s1];
    out.re_w()[s1] = x[s2] * y[s0] - x[s0] * y[s2];
    out.re_w()[s2] = x[s0] * y[s1] - x[s1] * y[s0];
  }
  return out;
}
Mat cross(const Mat& a, const Mat& b) { return cross_of(zl::dense(a), zl::dense(b), nullptr); }
Mat cross(const Mat& a, const Mat& b, const Mat& dim) { return cross_of(a, b, &dim); }

// M takes the first element of a vector as its trace.
Mat trace(const Mat& x) {
  // Sparse input is made dense, and the call recurses once.
  if (zl::held_sparse(x)) return trace(zl::dense(x));
  // Empty gives 0, and any vector gives its first element. Only other shapes must be square before
  // the diagonal is summed.
  if (x.isempty()) return Mat(0.0);
  if (zl::is_vector(x)) return Mat(x.re()[0]);
  if (x.rows() != x.cols()) zl::rt_error("trace: only valid on square matrix");
  return sum(diag(x));
}

Mat rank(const Mat& x) {
  zl::no_complex(x, "rank");
  return Mat(m_type(zl::rank(to_lmat(x))));
}
Mat det(const Mat& x) { return from_lmat(zl::det(to_lmat(x))); }
Mat inv(const Mat& x) { return from_lmat(zl::inv(to_lmat(x))); }
Mat pinv(const Mat& x) {
  zl::no_complex(x, "pinv");
  return from_lmat(zl::pinv(to_lmat(x)));
}

Mat lu(const Mat& x) { return from_lmat(zl::lu_factor(to_lmat(x))); }
void lu(const Mat& x, i_o_t, Mat& L, Mat& U) {
  zl::lu_result r = zl::lu_permuted(to_lmat(x));
  L = from_lmat(r.L);
  U = from_lmat(r.U);
}
// The F_PERM bit is or-ed onto P after conversion, so whatever flags from_lmat set stay.
void lu(const Mat& x, i_o_t, Mat& L, Mat& U, Mat& P) {
  zl::lu_result r = zl::lu(to_lmat(x));
  L = from_lmat(r.L);
  U = from_lmat(r.U);
  P = from_lmat(r.P);
  P.fl_ |= zl::F_PERM;
}

Mat qr(const Mat& x) { return from_lmat(zl::qr_factor(to_lmat(x))); }
// qr(A, 0) is the economy form; only the R factor comes back with one output.
Mat qr(const Mat& x, const Mat& econ) {
  // Only an econ value equal to 0 selects the economy factorisation; any other scalar gives the
  // full one.
  return from_lmat(zl::qr(to_lmat(x), zl::scalar_of(econ, "qr") == 0).R);
}
void qr(const Mat& x, i_o_t, Mat& Q, Mat& R) {
  zl::qr_result r = zl::qr(to_lmat(x));
  Q = from_lmat(r.Q);
  R = from_lmat(r.R);
}
void qr(const Mat& x, const Mat& econ, i_o_t, Mat& Q, Mat& R) {
  zl::qr_result r = zl::qr(to_lmat(x), zl::scalar_of(econ, "qr") == 0);
  Q = from_lmat(r.Q);
  R = from_lmat(r.R);
}

Mat chol(const Mat& x) {
  zl::no_complex(x, "chol");
  return from_lmat(zl::chol(to_lmat(x)));
}

void chol(const Mat& x, i_o_t, Mat& r, Mat& p) {
  zl::no_complex(x, "chol");
  // p receives whatever zl::chol writes to failed, which starts at 0.
  int failed = 0;
  r = from_lmat(zl::chol(to_lmat(x), &failed));
  p = Mat(m_type(failed));
}

Mat eig(const Mat& x) {
  zl::no_complex(x, "eig");
  // Squareness is checked before the matrix is converted and factored.
  if (x.rows() != x.cols()) zl::rt_error("eig: A must be a square matrix");
  return from_lmat(zl::eig(to_lmat(x)));
}
void eig(const Mat& x, i_o_t, Mat& V, Mat& D) {
  zl::no_complex(x, "eig");
  if (x.rows() != x.cols()) zl::rt_error("eig: A must be a square matrix");
  zl::eig_result r = zl::eig_vectors(to_lmat(x));
  V = from_lmat(r.V);
  D = from_lmat(r.D);
}

Mat svd(const Mat& x) {
  zl::no_complex(x, "svd");
  return from_lmat(zl::svd(to_lmat(x)));
}
// The second argument is accepted but has no effect when there is one output.
Mat svd(const Mat& x, const Mat&) { return svd(x); }
void svd(const Mat& x, i_o_t, Mat& U, Mat& S) {
  // V is computed by the three-output form and then dropped.
  Mat V;
  svd(x, i_o, U, S, V);
}
void svd(const Mat& x, i_o_t, Mat& U, Mat& S, Mat& V) {
  zl::no_complex(x, "svd");
  zl::svd_result r = zl::svd_vectors(to_lmat(x));
  U = from_lmat(r.U);
  S = from_lmat(r.S);
  V = from_lmat(r.V);
}
void svd(const Mat& x, const Mat& econ, i_o_t, Mat& U, Mat& S) {
  Mat V;
  svd(x, econ, i_o, U, S, V);
}
void svd(const Mat& x, const Mat& econ, i_o_t, Mat& U, Mat& S, Mat& V) {
  zl::no_complex(x, "svd");
  // "econ" always drops the unneeded columns; 0 only those of U, for a tall x.
  bool economy = econ.isstr() || (zl::scalar_of(econ, "svd") == 0 && x.rows() > x.cols());
  zl::svd_result r = zl::svd_vectors(to_lmat(x), economy);
  U = from_lmat(r.U);
  S = from_lmat(r.S);
  V = from_lmat(r.V);
}
