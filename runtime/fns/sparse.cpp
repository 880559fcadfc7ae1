// The sparse matrix builtins: sparse, full, issparse, speye, spdiags, spones,
// spalloc and nonzeros.
#include <cmath>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

namespace {

// The 0-based subscripts of sparse's triplets, rows or columns (which place
// M's index error names: "index (0,_)").
std::vector<int> subscripts(const Mat& x, bool rows) {
  Mat v = dense(x);
  std::vector<int> out(v.numel());
  for (std::size_t k = 0; k < v.numel(); ++k) {
    double s = v.re()[k];
    if (!(s >= 1 && s == std::floor(s)))
      rt_error("index (" + std::string(rows ? "" : "_,") + subscript_text(s) + (rows ? ",_" : "") +
               "): subscripts must be either integers 1 to (2^63)-1 or logicals");
    out[k] = int(s) - 1;
  }
  return out;
}

// The size argument of speye and sparse: a count or extent.
int extent_arg(const Mat& x) { return extent(double(dense(x).re()[0])); }

// sparse(i, j, v, m, n): with m < 0 the extents are the largest subscripts.
Mat from_parts(const Mat& i, const Mat& j, const Mat& v, int m, int n) {
  std::vector<int> is = subscripts(i, true), js = subscripts(j, false);
  Mat vals = dense(v);
  if (vals.isc()) rt_error("sparse: complex values are not supported");
  std::size_t len = std::max({is.size(), js.size(), std::size_t(vals.numel())});
  auto fits = [&](std::size_t k) { return k == len || k == 1; };
  if (!fits(is.size()) || !fits(js.size()) || !fits(vals.numel())) rt_error("sparse: dimension mismatch");
  std::vector<int> ri(len), ci(len);
  std::vector<double> vs(len);
  for (std::size_t k = 0; k < len; ++k) {
    ri[k] = is[is.size() == 1 ? 0 : k];
    ci[k] = js[js.size() == 1 ? 0 : k];
    vs[k] = vals.re()[vals.numel() == 1 ? 0 : k];
  }
  if (m < 0) {
    m = n = 0;
    for (std::size_t k = 0; k < len; ++k) m = std::max(m, ri[k] + 1), n = std::max(n, ci[k] + 1);
  }
  // Octave's messages: the largest row, without a space before "out"; for
  // columns, the larger of the largest row and the column count.
  int top_row = 0, top_col = 0;
  for (std::size_t k = 0; k < len; ++k) top_row = std::max(top_row, ri[k] + 1), top_col = std::max(top_col, ci[k] + 1);
  if (top_row > m) rt_error("sparse: row index " + std::to_string(top_row) + "out of bound " + std::to_string(m));
  if (top_col > n)
    rt_error("sparse: column index " + std::to_string(std::max(top_row, n)) + " out of bound " + std::to_string(n));
  return boxed(from_triplets(m, n, ri, ci, vs));
}

}  // namespace

}  // namespace zl

using zl::boxed;
using zl::sparse_t;

Mat sparse(const Mat& a) { return boxed(zl::to_sparse(a)); }
Mat sparse(const Mat& m, const Mat& n) { return boxed(sparse_t(zl::extent_arg(m), zl::extent_arg(n))); }
Mat sparse(const Mat& i, const Mat& j, const Mat& v) { return zl::from_parts(i, j, v, -1, -1); }
Mat sparse(const Mat& i, const Mat& j, const Mat& v, const Mat& m, const Mat& n) {
  return zl::from_parts(i, j, v, zl::extent_arg(m), zl::extent_arg(n));
}
// The sixth argument, the room to reserve, changes nothing in the value.
Mat sparse(const Mat& i, const Mat& j, const Mat& v, const Mat& m, const Mat& n, const Mat&) {
  return sparse(i, j, v, m, n);
}

Mat full(const Mat& x) { return zl::dense(x); }
Mat issparse(const Mat& x) { return zl::bool_scalar(zl::held_sparse(x)); }
Mat spalloc(const Mat& m, const Mat& n) { return sparse(m, n); }
Mat spalloc(const Mat& m, const Mat& n, const Mat&) { return sparse(m, n); }

// speye(n), speye(m, n), speye([m n]).
Mat speye(const Mat& m, const Mat& n) {
  int rows = zl::extent_arg(m), cols = zl::extent_arg(n);
  sparse_t s(rows, cols);
  for (int j = 0; j < cols; ++j) {
    if (j < rows) s.ir.push_back(j), s.v.push_back(1.0);
    s.jc[std::size_t(j) + 1] = int(s.v.size());
  }
  return boxed(s);
}
Mat speye(const Mat& n) {
  Mat d = zl::dense(n);
  if (d.numel() == 2) return speye(Mat(d.re()[0]), Mat(d.re()[1]));
  return speye(n, n);
}

// spdiags(B, d, m, n): column k of B along diagonal d(k) (above the main one
// for d > 0). B's rows follow the columns of the result when m >= n, its
// rows otherwise, so that the same B serves a matrix and its transpose.
Mat spdiags(const Mat& b, const Mat& d, const Mat& m, const Mat& n) {
  Mat bv = zl::dense(b), dv = zl::dense(d);
  int rows = zl::extent_arg(m), cols = zl::extent_arg(n);
  if (bv.isc()) zl::rt_error("spdiags: complex values are not supported");
  // A vector B for a single diagonal may be a row.
  if (dv.numel() == 1 && bv.rows() == 1) bv = transpose(bv);
  if (std::size_t(bv.cols()) != dv.numel() && !(bv.isempty() && dv.isempty()))
    zl::rt_error("spdiags: B and D must have the same number of columns");
  std::vector<int> is, js;
  std::vector<double> vs;
  for (std::size_t k = 0; k < dv.numel(); ++k) {
    long off = long(dv.re()[k]);
    for (long j = std::max(0L, off); j < cols && j - off < rows; ++j) {
      long i = j - off;
      long at = rows >= cols ? j : i;  // the row of B for element (i, j)
      if (at >= bv.rows()) continue;
      is.push_back(int(i));
      js.push_back(int(j));
      vs.push_back(bv.re()[std::size_t(k) * bv.rows() + std::size_t(at)]);
    }
  }
  return boxed(zl::from_triplets(rows, cols, is, js, vs));
}

Mat spones(const Mat& x) {
  return boxed(zl::sparse_mapped(zl::to_sparse(x), [](double) { return 1.0; }));
}

// The stored (nonzero) elements in column order, as a column.
Mat nonzeros(const Mat& x) {
  if (!zl::held_sparse(x)) return nonzeros(sparse(x));
  const sparse_t& s = zl::sparse_of(x);
  Mat out;
  out.alloc(int(s.nnz()), 1);
  for (std::size_t k = 0; k < s.nnz(); ++k) out.re_w()[k] = m_type(s.v[k]);
  return out;
}
