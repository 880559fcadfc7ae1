// Sparse matrices: real doubles in compressed-column storage, held by a
// matrix value in a box of their own (as cells and structures are), so that a
// variable, an argument or a cell element holds one and the box checks that
// the operators and indexing already make route it here.
#pragma once
#include <vector>

#include "core/internal.h"

namespace zl {

// An m x n matrix of which only the nonzero elements are stored: column j
// holds the entries jc[j] .. jc[j+1]-1, with their rows in ir (ascending,
// 0-based) and their values in v. Memory is O(nnz + n).
struct sparse_t {
  int m = 0, n = 0;
  std::vector<int> jc, ir;
  std::vector<double> v;
  sparse_t() : jc(1, 0) {}
  sparse_t(int rows, int cols) : m(rows), n(cols), jc(std::size_t(cols) + 1, 0) {}
  std::size_t nnz() const { return v.size(); }
};

inline bool held_sparse(const Mat& x) { return x.box_ && x.box_->kind == box_kind::sparse; }
const sparse_t& sparse_of(const Mat& x);  // x must hold a sparse matrix
Mat boxed(sparse_t s);

// The matrix of triplets (0-based rows and columns; duplicates summed,
// zeros dropped) of an m x n result.
sparse_t from_triplets(int m, int n, const std::vector<int>& i, const std::vector<int>& j,
                       const std::vector<double>& v);
// A full real matrix as sparse (M's error for a complex or non-numeric one).
sparse_t to_sparse(const Mat& x);
// The full matrix of a sparse one; any other value as it is.
Mat dense(const Mat& x);
Mat full_of(const sparse_t& s);
// The result of a function without a sparse form of its own, computed on the
// full matrix, made sparse again where M keeps it so (a real numeric matrix).
Mat resparse(const Mat& out);
// Points each sparse argument of a list at its full matrix, held in `keep`,
// for the functions that take their arguments as a list.
void full_arguments(std::vector<const Mat*>& args, std::vector<Mat>& keep);

// s with every value mapped by f, the zeros that gives dropped.
template <class F> sparse_t sparse_mapped(const sparse_t& s, F f) {
  sparse_t out(s.m, s.n);
  out.ir.reserve(s.nnz());
  out.v.reserve(s.nnz());
  for (int j = 0; j < s.n; ++j) {
    for (int p = s.jc[j]; p < s.jc[j + 1]; ++p) {
      double y = f(s.v[p]);
      if (y != 0) out.ir.push_back(s.ir[p]), out.v.push_back(y);
    }
    out.jc[j + 1] = int(out.v.size());
  }
  return out;
}

// The operators and functions that keep sparsity where M does: the box
// checks of the matrix paths hand a sparse operand here.
Mat sparse_binary(binop_t op, const Mat& a, const Mat& b);
Mat sparse_matmul(const Mat& a, const Mat& b);
Mat sparse_negate(const Mat& a);
Mat sparse_transpose(const Mat& a);
sparse_t transposed(const sparse_t& s);
// sum along dim (0: the first that is not 1), a sparse result.
Mat sparse_sum(const sparse_t& s, int dim);
// A \ b with a sparse A: UMFPACK's LU, or CHOLMOD's Cholesky factor for a
// symmetric matrix with a positive diagonal that factors, as M does.
Mat sparse_solve(const sparse_t& a, const Mat& b);

// Indexing of a held sparse matrix (behind box_get, box_set and box_del).
Mat sparse_get(const Mat& x, const idx_t& a, const idx_t* b);
void sparse_set(Mat& x, const idx_t& a, const idx_t* b, const Mat& v);
void sparse_del(Mat& x, const idx_t& a, const idx_t* b);

}  // namespace zl
