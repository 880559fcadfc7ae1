// Rearranging elements: flips, circular shifts, rotation, triangular parts, Kronecker product.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

// Element (i,j) of out is element (src_i, src_j) of x, real and imaginary parts.
template <class T, class F> static M<T> remap(const M<T>& x, int rows, int cols, F src) {
  M<T> out(x.isc() ? 1 : 0, rows, cols);
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i) {
      int si, sj;
      src(i, j, si, sj);
      // Both matrices are stored by columns. For example, in a 3-row x, source (si=1, sj=2) is at
      // index 2*3+1 = 7.
      std::size_t from = std::size_t(sj) * x.rows() + si, to = std::size_t(j) * rows + i;
      out.re_w()[to] = x.re()[from];
      if (x.isc()) out.im_w()[to] = x.im()[from];
    }
  // Only the F_ELEM bit of x's flags passes to the result; other flags are not carried over.
  out.fl_ |= x.fl_ & zl::F_ELEM;
  return out;
}

// Keeps the elements on and above (upper) or on and below diagonal k.
static Mat triangle(const Mat& x, const Mat& k, bool upper) {
  // int() truncates a fractional k toward zero, so 1.7 acts as 1.
  int off = int(scalar_of(k, upper ? "triu" : "tril"));
  if (held_sparse(x)) {
    // The stored elements on the kept side, a sparse result.
    const sparse_t& s = sparse_of(x);
    sparse_t out(s.m, s.n);
    for (int j = 0; j < s.n; ++j) {
      for (int p = s.jc[j]; p < s.jc[j + 1]; ++p)
        if (upper ? j - s.ir[p] >= off : j - s.ir[p] <= off) out.ir.push_back(s.ir[p]), out.v.push_back(s.v[p]);
      // jc[j+1] holds the running count of kept values, so column j's kept entries lie between
      // jc[j] and jc[j+1].
      out.jc[std::size_t(j) + 1] = int(out.v.size());
    }
    return boxed(out);
  }
  Mat out = x;
  m_type* d = out.re_w();
  m_type* di = out.isc() ? out.im_w() : nullptr;
  for (int j = 0; j < x.cols(); ++j)
    for (int i = 0; i < x.rows(); ++i)
      if (upper ? j - i < off : j - i > off) {
        d[std::size_t(j) * x.rows() + i] = 0;
        if (di) di[std::size_t(j) * x.rows() + i] = 0;
      }
  // Zeros have been written into the copy, so it no longer keeps x's logical or text flags.
  out.setlogical(false);
  out.setstr(false);
  return out;
}

}  // namespace zl

template <class T> static M<T> flipped_lr(const M<T>& x) {
  // Output column j takes source column cols-1-j: with 4 columns, column 0 takes column 3.
  return zl::remap(x, x.rows(), x.cols(), [&](int i, int j, int& si, int& sj) { si = i; sj = x.cols() - 1 - j; });
}
template <class T> static M<T> flipped_ud(const M<T>& x) {
  return zl::remap(x, x.rows(), x.cols(), [&](int i, int j, int& si, int& sj) { si = x.rows() - 1 - i; sj = j; });
}
// A sparse x is flipped in dense form, then made sparse again.
Mat fliplr(const Mat& x) { return zl::held_sparse(x) ? zl::resparse(fliplr(zl::dense(x))) : flipped_lr(x); }
Mat flipud(const Mat& x) { return zl::held_sparse(x) ? zl::resparse(flipud(zl::dense(x))) : flipped_ud(x); }
Cell fliplr(const Cell& x) { return flipped_lr(x); }
Cell flipud(const Cell& x) { return flipped_ud(x); }

// Moves the elements n places down (along dim 1) or right (dim 2), wrapping
// around; n = [r c] shifts along both. A vector shifts along its length.
Mat circshift(const Mat& x, const Mat& n) {
  if (zl::held_sparse(x)) return zl::resparse(circshift(zl::dense(x), n));
  // Rows shift by n(1) first, then columns by n(2). Any further elements of n are not read.
  if (n.numel() >= 2) return circshift(circshift(x, Mat(n.re()[0]), Mat(1.0)), Mat(n.re()[1]), Mat(2.0));
  // Only a single-row x shifts along dimension 2, so a 1x1 or column input uses dimension 1.
  return circshift(x, n, Mat(x.rows() == 1 ? 2.0 : 1.0));
}
Mat circshift(const Mat& x, const Mat& n, const Mat& dim) {
  if (zl::held_sparse(x)) return zl::resparse(circshift(zl::dense(x), n, dim));
  double d = zl::scalar_of(dim, "circshift");
  if (d != 1 && d != 2) zl::rt_error("circshift: DIM must be a valid dimension");
  int len = d == 1 ? x.rows() : x.cols();
  if (len == 0) return x;
  // fmod keeps the sign of n. For n = -1 and len = 4 it gives -1, and the next line turns that
  // into 3.
  int k = int(std::fmod(zl::scalar_of(n, "circshift"), double(len)));
  if (k < 0) k += len;
  if (d == 1)
    return zl::remap(x, x.rows(), x.cols(), [&](int i, int j, int& si, int& sj) { si = (i - k + len) % len; sj = j; });
  return zl::remap(x, x.rows(), x.cols(), [&](int i, int j, int& si, int& sj) { si = i; sj = (j - k + len) % len; });
}

Mat rot90(const Mat& x) { return rot90(x, Mat(1.0)); }
// Counterclockwise quarter turns; k is taken modulo 4.
Mat rot90(const Mat& x, const Mat& k) {
  if (zl::held_sparse(x)) return zl::resparse(rot90(zl::dense(x), k));
  double kv = zl::scalar_of(k, "rot90");
  if (kv != std::floor(kv)) zl::rt_error("rot90: K must be a single real integer");
  // The extra +4 and %4 fold negative counts into 0..3: kv = -1 gives -1 % 4 = -1, then 3.
  int turns = ((int(kv) % 4) + 4) % 4;
  int m = x.rows(), n = x.cols();
  switch (turns) {
    // An m x n input gives an n x m output. Output row 0 takes x's last column, read top to
    // bottom.
    case 1: return zl::remap(x, n, m, [&](int i, int j, int& si, int& sj) { si = j; sj = n - 1 - i; });
    case 2: return zl::remap(x, m, n, [&](int i, int j, int& si, int& sj) { si = m - 1 - i; sj = n - 1 - j; });
    case 3: return zl::remap(x, n, m, [&](int i, int j, int& si, int& sj) { si = m - 1 - j; sj = i; });
    default: return x;
  }
}

Mat triu(const Mat& x) { return zl::triangle(x, Mat(0.0), true); }
Mat triu(const Mat& x, const Mat& k) { return zl::triangle(x, k, true); }
Mat tril(const Mat& x) { return zl::triangle(x, Mat(0.0), false); }
Mat tril(const Mat& x, const Mat& k) { return zl::triangle(x, k, false); }

Mat kron(const Mat& a, const Mat& b) {
  if (zl::held_sparse(a) || zl::held_sparse(b)) {
    // A sparse factor makes a sparse product: each pair of stored elements.
    zl::sparse_t x = zl::to_sparse(a), y = zl::to_sparse(b);
    std::vector<int> is, js;
    std::vector<double> vs;
    for (int ja = 0; ja < x.n; ++ja)
      for (int p = x.jc[ja]; p < x.jc[ja + 1]; ++p)
        for (int jb = 0; jb < y.n; ++jb)
          for (int q = y.jc[jb]; q < y.jc[jb + 1]; ++q) {
            // Block (ia, ja) of b is scaled by a(ia, ja). With a 2x2 b, a's (1,0) times b's (0,1)
            // lands at row 2, column 1.
            is.push_back(x.ir[p] * y.m + y.ir[q]);
            js.push_back(ja * y.n + jb);
            vs.push_back(x.v[p] * y.v[q]);
          }
    return zl::boxed(zl::from_triplets(x.m * y.m, x.n * y.n, is, js, vs));
  }
  if (a.isc() || b.isc()) {
    // This expands (ar + i·ai)(br + i·bi) into real and imaginary Kronecker products; sqrt(-1)
    // supplies i.
    return kron(real(a), real(b)) - kron(imag(a), imag(b)) +
           (kron(real(a), imag(b)) + kron(imag(a), real(b))) * sqrt(Mat(-1.0));
  }
  int rows = a.rows() * b.rows(), cols = a.cols() * b.cols();
  Mat out = zl::real_mat(rows, cols);
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i)
      out.re_w()[std::size_t(j) * rows + i] =
          a.re()[std::size_t(j / b.cols()) * a.rows() + i / b.rows()] *
          b.re()[std::size_t(j % b.cols()) * b.rows() + i % b.rows()];
  return out;
}
