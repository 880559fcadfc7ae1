// Matrix products, divisions and powers (A*B, A\B, A/B, A^p) through the linear algebra family.
#include "core/internal.h"
#include "core/sparse.h"

#include "linalg/linalg.h"

namespace zl {

static lmat to_lmat(const Mat& x) {
  lmat l(x.rows(), x.cols());
  l.re.assign(x.re(), x.re() + x.numel());
  if (x.isc()) l.im.assign(x.im(), x.im() + x.numel());
  return l;
}

static Mat from_lmat(const lmat& l) {
  Mat x;
  x.alloc(l.rows, l.cols, l.is_complex());
  std::copy(l.re.begin(), l.re.end(), x.re_w());
  if (l.is_complex()) std::copy(l.im.begin(), l.im.end(), x.im_w());
  return x;
}

// A diagonal matrix times or divided by a scalar stays diagonal.
static Mat scaled_diagonal(Mat out, const Mat& a, const Mat& b) {
  if ((a.fl_ | b.fl_) & F_DIAG) out.fl_ |= F_DIAG;
  return out;
}

// Real double products run on the matrices' own arrays, as M does with BLAS.
Mat matmul(const Mat& a, const Mat& b) {
  if ((a.box_ || b.box_) && (held_sparse(a) || held_sparse(b))) return sparse_matmul(a, b);
  no_cells("*", a, b);
  if (a.numel() == 1 || b.numel() == 1) return scaled_diagonal(elementwise(op_mul, a, b), a, b);
  if (a.cols() != b.rows()) nonconformant("operator *", a, b);
  if (a.isc() || b.isc() || !std::is_same<m_type, double>::value)
    return from_lmat(mtimes(to_lmat(a), to_lmat(b)));
  Mat out;
  out.alloc_uninit(a.rows(), b.cols());  // the product writes every element
  if (!out.isempty())
    gemm(a.rows(), b.cols(), a.cols(), reinterpret_cast<const double*>(a.re()),
         reinterpret_cast<const double*>(b.re()), reinterpret_cast<double*>(out.re_w()));
  return out;
}

Mat sparse_solve(const sparse_t& a, const Mat& b) {
  if (a.m != b.rows())
    rt_error_id("Octave:nonconformant-args", "operator \\: nonconformant arguments (op1 is " + dims(a.m, a.n) +
                                                 ", op2 is " + dims(b) + ")");
  // A matrix that is not square is solved in the least-squares sense, as a full one.
  if (a.m != a.n || b.isc() || b.box_) return ::mldivide(full_of(a), b);
  std::vector<double> rhs(b.re(), b.re() + b.numel());
  std::vector<double> x = zl::sparse_solve(lsparse{a.n, a.jc, a.ir, a.v}, rhs, b.cols());
  Mat out;
  out.alloc(a.n, b.cols());
  std::copy(x.begin(), x.end(), out.re_w());
  return out;
}

}  // namespace zl

Mat mldivide(const Mat& a, const Mat& b) {
  if (zl::held_sparse(a) && zl::sparse_of(a).m != 1) return zl::sparse_solve(zl::sparse_of(a), zl::dense(b));
  if (zl::held_sparse(a) || zl::held_sparse(b)) return mldivide(zl::dense(a), zl::dense(b));
  zl::no_cells("\\", a, b);
  if (a.numel() == 1) return ldivide(a, b);
  return zl::from_lmat(zl::mldivide(zl::to_lmat(a), zl::to_lmat(b)));
}

Mat mrdivide(const Mat& a, const Mat& b) {
  if (zl::held_sparse(b) && zl::sparse_of(b).m != 1)
    return ctranspose(zl::sparse_solve(zl::transposed(zl::sparse_of(b)), ctranspose(zl::dense(a))));
  if (zl::held_sparse(a) && !b.box_ && b.numel() == 1) return zl::sparse_binary(zl::op_div, a, b);
  if (zl::held_sparse(a) || zl::held_sparse(b)) return mrdivide(zl::dense(a), zl::dense(b));
  zl::no_cells("/", a, b);
  if (b.numel() == 1) return zl::scaled_diagonal(rdivide(a, b), a, Mat());
  return zl::from_lmat(zl::mrdivide(zl::to_lmat(a), zl::to_lmat(b)));
}

// A^p for a non-integer p, and s^A: through the eigen-decomposition A = V*D/V,
// raising the eigenvalues (or s to them).
Mat zl::eig_power(const Mat& a, const Mat& p, bool base_is_scalar) {
  const Mat& sq = base_is_scalar ? p : a;
  if (sq.isc()) rt_error("mpower: complex matrices are not supported");
  eig_result e = eig_vectors(to_lmat(sq));
  Mat v = from_lmat(e.V), d = from_lmat(e.D);
  int n = sq.rows();
  Mat dg = zeros(Mat(m_type(n)));
  for (int k = 1; k <= n; ++k) {
    Mat lambda = d.get(double(k), double(k));
    dg(double(k), double(k)) = base_is_scalar ? power(a, lambda) : power(lambda, p);
  }
  return ::mrdivide(v * dg, v);
}
