// Special matrices and grids: toeplitz, hankel, vander, hilb, pascal, ndgrid
// and perms.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

static bool vector_like(const Mat& x) { return x.rows() == 1 || x.cols() == 1; }

// A matrix whose element (i,j) is element pick(i,j) of data (real and
// imaginary parts), the kind of data kept.
template <class F> static Mat picked(int rows, int cols, const Mat& data, F pick) {
  Mat out;
  out.alloc(rows, cols, data.isc());
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i) {
      std::size_t k = pick(i, j), to = std::size_t(j) * rows + i;
      out.re_w()[to] = data.re()[k];
      if (data.isc()) out.im_w()[to] = data.im()[k];
    }
  out.narrow();
  return out;
}

// The column c above the reversed tail of the row r, one after the other:
// [r(end:-1:2); c], as a column of values.
static Mat stacked(const Mat& first, const Mat& second) {
  Mat a = reshape(first, Mat(m_type(first.numel())), Mat(m_type(1)));
  Mat b = reshape(second, Mat(m_type(second.numel())), Mat(m_type(1)));
  return (BR(a), semi, b);
}

static Mat toeplitz_of(const Mat& c, const Mat& r, bool one_arg) {
  int nr = int(c.numel()), nc = int(r.numel());
  if (nr == 0 || nc == 0) return real_mat(nr, nc);
  Mat col = c;
  if (one_arg && c.isc()) {  // the column is the conjugate, its first element kept
    col = c;
    for (std::size_t k = 1; k < c.numel(); ++k) col.im_w()[k] = m_type(0.0 - double(c.im()[k]));
  }
  // data holds r(end:-1:2) then the column; column j starts at nc-1-j.
  Mat tail = real_mat(0, 1);
  if (nc > 1) {
    Mat k = real_mat(1, nc - 1);
    for (int t = 0; t < nc - 1; ++t) k.re_w()[t] = m_type(nc - t);
    tail = r.get(idx_t(k));
  }
  Mat data = stacked(tail, col);
  return picked(nr, nc, data, [nc](int i, int j) { return std::size_t(nc - 1 - j + i); });
}

static Mat hankel_of(const Mat& c, const Mat* r) {
  int nr = int(c.numel()), nc = r ? int(r->numel()) : nr;
  Mat rest = real_mat(nr, 1);
  if (r) {
    Mat k = real_mat(1, std::max(nc - 1, 0));
    for (int t = 0; t < nc - 1; ++t) k.re_w()[t] = m_type(t + 2);
    rest = r->get(idx_t(k));
  }
  Mat data = stacked(c, rest);
  return picked(nr, nc, data, [](int i, int j) { return std::size_t(i + j); });
}

}  // namespace zl

Mat toeplitz(const Mat& c) {
  if (!zl::vector_like(c)) zl::rt_error("toeplitz: C must be a vector");
  return zl::toeplitz_of(c, c, true);
}
Mat toeplitz(const Mat& c, const Mat& r) {
  if (!zl::vector_like(c) || !zl::vector_like(r)) zl::rt_error("toeplitz: C and R must be vectors");
  if (c.numel() && r.numel() &&
      (r.re()[0] != c.re()[0] || (r.isc() ? r.im()[0] : 0) != (c.isc() ? c.im()[0] : 0)))
    warning(Cell(CL(TM("toeplitz: column wins diagonal conflict"))));
  return zl::toeplitz_of(c, r, false);
}

Mat hankel(const Mat& c) {
  if (!zl::vector_like(c)) zl::rt_error("hankel: C must be a vector");
  return zl::hankel_of(c, nullptr);
}
Mat hankel(const Mat& c, const Mat& r) {
  if (!zl::vector_like(c) || !zl::vector_like(r)) zl::rt_error("hankel: C and R must be vectors");
  if (c.numel() && r.numel() && r.re()[0] != c.re()[c.numel() - 1])
    warning(Cell(CL(TM("hankel: column wins anti-diagonal conflict"))));
  return zl::hankel_of(c, &r);
}

// Columns of powers, highest first: each column the one after it times c.
Mat vander(const Mat& c) { return vander(c, Mat(m_type(c.numel()))); }
Mat vander(const Mat& c, const Mat& n) {
  if (n.numel() != 1) zl::rt_error("vander: N must be a scalar integer");
  if (!zl::vector_like(c)) zl::rt_error("vander: polynomial C must be a vector");
  int rows = int(c.numel()), cols = std::max(int(n.re()[0]), 0);
  Mat out;
  out.alloc(rows, cols, c.isc());
  for (int i = 0; i < rows; ++i) {
    std::complex<double> d = 1, x(c.re()[i], c.isc() ? c.im()[i] : 0);
    for (int j = cols - 1; j >= 0; --j, d *= x) {
      out.re_w()[std::size_t(j) * rows + i] = m_type(d.real());
      if (c.isc()) out.im_w()[std::size_t(j) * rows + i] = m_type(d.imag());
    }
  }
  out.narrow();
  return out;
}

Mat hilb(const Mat& n) {
  if (n.numel() != 1) zl::rt_error("hilb: N must be a scalar integer");
  int k = std::max(int(n.re()[0]), 0);
  Mat out = zl::real_mat(k, k);
  for (int j = 0; j < k; ++j)
    for (int i = 0; i < k; ++i) out.re_w()[std::size_t(j) * k + i] = m_type(1.0 / double(i + j + 1));
  return out;
}

// The lower triangular factor L with alternating signs (t = 1), its absolute
// value (t = -1), L*L' (t = 0) or L turned a quarter clockwise (t = 2, negated
// for even n).
Mat pascal(const Mat& n) { return pascal(n, Mat(m_type(0))); }
Mat pascal(const Mat& n, const Mat& t) {
  if (n.numel() != 1 || t.numel() != 1) zl::rt_error("pascal: N and T must be scalars");
  double tv = double(t.re()[0]);
  if (tv != -1 && tv != 0 && tv != 1 && tv != 2)
    zl::rt_error("pascal: T must be -1, 0, 1, or 2, found " + std::to_string(int(tv)));
  int k = std::max(int(n.re()[0]), 0);
  std::vector<double> L(std::size_t(k) * k, 0.0);
  auto at = [&](int i, int j) -> double& { return L[std::size_t(j) * k + i]; };
  for (int i = 0; i < k; ++i) at(i, 0) = 1;
  for (int j = 1; j < k; ++j) {
    double acc = 0;
    for (int i = j; i < k; ++i) {
      acc += at(i - 1, j - 1);
      at(i, j) = tv == -1 ? acc : -acc;
    }
  }
  Mat out = zl::real_mat(k, k);
  for (int j = 0; j < k; ++j)
    for (int i = 0; i < k; ++i) {
      double v = at(i, j);
      if (tv == 0) {
        v = 0;
        for (int p = 0; p < k; ++p) v += at(i, p) * at(j, p);
      } else if (tv == 2) {
        v = at(k - 1 - j, i) * (k % 2 ? 1 : -1);
      }
      out.re_w()[std::size_t(j) * k + i] = m_type(v);
    }
  return out;
}

// ndgrid(x, y): x down the rows, y across the columns; ndgrid(x) alone is
// x as a column, and with two outputs ndgrid(x, x).
Mat ndgrid(const Mat& x) {
  if (zl::held_sparse(x)) return ndgrid(zl::dense(x));
  return reshape(x, Mat(m_type(x.numel())), Mat(m_type(1)));
}
Mat ndgrid(const Mat& x, const Mat& y) {
  Mat X, Y;
  ndgrid(x, y, i_o, X, Y);
  return X;
}
void ndgrid(const Mat& x, i_o_t, Mat& X, Mat& Y) { ndgrid(x, x, i_o, X, Y); }
// The grids of meshgrid with the roles of the axes exchanged.
void ndgrid(const Mat& x, const Mat& y, i_o_t, Mat& X, Mat& Y) { meshgrid(y, x, i_o, Y, X); }

// Every ordering of the elements of v (sorted first), one a row, in reverse
// lexicographic order of their positions.
Mat perms(const Mat& v) {
  if (zl::held_sparse(v)) return perms(zl::dense(v));
  Mat s = sort(reshape(v, Mat(m_type(1)), Mat(m_type(v.numel()))));
  int n = int(s.numel());
  std::vector<int> pos(n);
  std::iota(pos.begin(), pos.end(), 0);
  std::reverse(pos.begin(), pos.end());
  std::vector<std::vector<int>> rows;
  do rows.push_back(pos);
  while (std::prev_permutation(pos.begin(), pos.end()));
  int count = n ? int(rows.size()) : 1;
  Mat k = zl::real_mat(count, n);
  for (int i = 0; i < int(rows.size()) && n; ++i)
    for (int j = 0; j < n; ++j) k.re_w()[std::size_t(j) * count + i] = m_type(rows[i][j] + 1);
  if (!n) return zl::real_mat(1, 0);
  return s.get(zl::idx_t(k));  // a matrix subscript of a vector gives the subscript's shape
}
