// Sparse matrices against Octave: the constructors, the operators that keep
// sparsity, the solves and the errors. Sparse values are shown by their
// elements; which results stay sparse is checked apart.
#include "core/sparse.h"
#include "fns_test.h"

using fns_test::col;
using fns_test::row;
using fns_test::show;
using fns_test::three;

namespace {

// Like SortingTest, this fixture adds no members; all four sparse tests share runtime_test's setup
// through it.
class SparseTest : public rt_test::runtime_test {};

// sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]): (1,1) summed to 5.
Mat s33() { return sparse(row(1, 2, 3, 1, 3), row(1, 2, 3, 1, 1), row(4, -1, 2, 1, 5)); }
// The 1-D Laplacian of order 5 (symmetric positive definite) and a nonsymmetric neighbour.
Mat lap() { return spdiags(repmat((BR(-1.0), 2.0, -1.0), 5.0, 1.0), row(-1, 0, 1), 5.0, 5.0); }
// This has the same shape as lap, but with -1.5 below the diagonal and -0.5 above. Because it is
// not symmetric, the tridiagonal solve takes its non-symmetric branch, and its diagonal 2 only
// equals 1.5 + 0.5, so it is weakly dominant.
Mat conv() { return spdiags(repmat((BR(-1.5), 2.0, -0.5), 5.0, 1.0), row(-1, 0, 1), 5.0, 5.0); }
// A periodic 4x4 system (not tridiagonal): symmetric positive definite, and
// a nonsymmetric one of the same pattern.
Mat ring() { return sparse((BR(4.0), 1.0, 0.0, 1.0, semi, 1.0, 4.0, 1.0, 0.0, semi, 0.0, 1.0, 4.0, 1.0, semi, 1.0, 0.0, 1.0, 4.0)); }
// This has the same nonzero pattern as ring, including the corner entries (1,4) and (4,1) that
// stop it being tridiagonal. Its off-diagonal values differ from their transposes (2 at (1,2)
// against 1 at (2,1)), so it is not symmetric and the solve must use LU instead of Cholesky.
Mat skew() { return sparse((BR(4.0), 2.0, 0.0, 1.0, semi, 1.0, 4.0, 2.0, 0.0, semi, 0.0, 1.0, 4.0, 2.0, semi, 2.0, 0.0, 1.0, 4.0)); }

// In full form s33 is [5 0 0; 0 -1 0; 5 0 2], with nnz 4 after (1,1) sums 4 and 1. The last five
// rows give index and value vectors of unequal length, out-of-range indices, or a zero index, and
// they expect Octave's error text. The spdiags rows vary which dimension is longer to test which
// part of a column fills a shorter diagonal.
const fns_test::row_t construct_rows[] = {
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5])", show(s33())),
    R("1|sparse([1 2], [1 2], [1 -1], 3, 4)", show(sparse(row(1, 2), row(1, 2), row(1, -1), 3.0, 4.0))),
    R("1|sparse([1 1], [2 2], [3 -3])", show(sparse(row(1, 1), row(2, 2), row(3, -3)))),
    R("1|sparse(1:3, 2, 7)", show(sparse(row(1, 2, 3), 2.0, 7.0))),
    R("1|sparse([0 1; 2 0])", show(sparse((BR(0.0), 1.0, semi, 2.0, 0.0)))),
    R("1|sparse(2, 3)", show(sparse(2.0, 3.0))),
    R("1|sparse(0, 0)", show(sparse(0.0, 0.0))),
    R("1|size(sparse(0, 4))", show(size(sparse(0.0, 4.0)))),
    R("1|sparse(5)", show(sparse(5.0))),
    R("1|full(speye(2, 3))", show(full(speye(2.0, 3.0)))),
    R("1|speye([3 2])", show(speye(row(3, 2)))),
    R("1|spdiags([1 2 3; 4 5 6; 7 8 9], [-1 0 1], 3, 3)",
      show(spdiags((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0, semi, 7.0, 8.0, 9.0), row(-1, 0, 1), 3.0, 3.0))),
    R("1|spdiags([1 2 3 4]', 1, 4, 4)", show(spdiags(col(1, 2, 3, 4), 1.0, 4.0, 4.0))),
    R("1|spdiags([1 2 3]', 1, 3, 5)", show(spdiags(col(1, 2, 3), 1.0, 3.0, 5.0))),
    R("1|spdiags([1 2 3 4 5]', -1, 3, 5)", show(spdiags(col(1, 2, 3, 4, 5), -1.0, 3.0, 5.0))),
    R("1|spdiags([1 2 3 4 5]', -2, 5, 3)", show(spdiags(col(1, 2, 3, 4, 5), -2.0, 5.0, 3.0))),
    R("1|spones([1 0 -2])", show(spones(row(1, 0, -2)))),
    R("1|nonzeros(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]))", show(nonzeros(s33()))),
    R("1|nonzeros([0 3; 4 0])", show(nonzeros((BR(0.0), 3.0, semi, 4.0, 0.0)))),
    R("3|find(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]))",
      three([](Mat& i, Mat& j, Mat& v) { find(s33(), i_o, i, j, v); })),
    R("1|find(sparse([0 2 0 3]))", show(find(sparse(row(0, 2, 0, 3))))),
    R("1|find(speye(3))", show(find(speye(3.0)))),
    R("1|nnz(sparse(2, 2))", show(nnz(sparse(2.0, 2.0)))),
    R("1|nnz(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]))", show(nnz(s33()))),
    R("1|sparse([1 2], [1 2], [1 2 3])", show(sparse(row(1, 2), row(1, 2), row(1, 2, 3)))),
    R("1|sparse([1 5], [1 2], [1 2], 3, 3)", show(sparse(row(1, 5), row(1, 2), row(1, 2), 3.0, 3.0))),
    R("1|sparse([1 2], [1 3], [1 2], 3, 2)", show(sparse(row(1, 2), row(1, 3), row(1, 2), 3.0, 2.0))),
    R("1|sparse([2 1], [1 5], [1 2], 3, 4)", show(sparse(row(2, 1), row(1, 5), row(1, 2), 3.0, 4.0))),
    R("1|sparse([1 3], [1 5], [1 2], 3, 2)", show(sparse(row(1, 3), row(1, 5), row(1, 2), 3.0, 2.0))),
    R("1|sparse([0 1], [1 2], [1 2])", show(sparse(row(0, 1), row(1, 2), row(1, 2)))),
};

TEST_F(SparseTest, ConstructorsMatchOctave) { fns_test::check_rows(construct_rows); }

// Products with s33 in full form [5 0 0; 0 -1 0; 5 0 2]: times [1 2; 3 4; 5 6] gives [5 10; -3 -4;
// 15 22], and [1 2 3] times it gives [20 -2 6]. sum along dimension 2 is [5; -1; 7], prod down
// columns is [0 0 0], and linear index 4 is element (1,2), which is 0. The last four rows mix 3x3
// with 2x2 or 1x2 operands and expect Octave's nonconformant errors.
const fns_test::row_t operator_rows[] = {
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) * sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5])'",
      show(s33() * ctranspose(s33()))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) * [1 2; 3 4; 5 6]",
      show(s33() * (BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0))),
    R("1|[1 2 3] * sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5])", show(row(1, 2, 3) * s33())),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) - sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5])",
      show(s33() - s33())),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) .* [1 2 3; 4 5 6; 7 8 9]",
      show(times(s33(), (BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0, semi, 7.0, 8.0, 9.0)))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) ./ 2", show(rdivide(s33(), 2.0))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) .^ 2", show(power(s33(), 2.0))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) > 1", show(s33() > 1.0)),
    R("1|sum(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]), 2)", show(sum(s33(), 2.0))),
    R("1|sum(sparse(2, 3))", show(sum(sparse(2.0, 3.0)))),
    R("1|sum(sparse([1 0 2]))", show(sum(sparse(row(1, 0, 2))))),
    R("1|prod(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]))", show(prod(s33()))),
    R("1|cos(sparse([0 1]))", show(cos(sparse(row(0, 1))))),
    R("1|norm(sparse([3 0 4]))", show(norm(sparse(row(3, 0, 4))))),
    R("1|diag(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]))", show(diag(s33()))),
    R("1|kron(speye(2), sparse([2 -1; -1 2]))", show(kron(speye(2.0), sparse((BR(2.0), -1.0, semi, -1.0, 2.0))))),
    R("1|kron([1 2], sparse([0 3]))", show(kron(row(1, 2), sparse(row(0, 3))))),
    R("1|triu(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]))", show(triu(s33()))),
    R("1|tril(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]), -1)", show(tril(s33(), -1.0))),
    R("1|reshape(sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]), 1, 9)", show(reshape(s33(), 1.0, 9.0))),
    R("1|repmat(sparse([1 0]), 2, 1)", show(repmat(sparse(row(1, 0)), 2.0, 1.0))),
    R("1|[sparse([1 0 2]); 3 4 5]", show((BR(sparse(row(1, 0, 2))), semi, 3.0, 4.0, 5.0))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5])(3, :)", show(s33().get(3.0, c_p))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5])([3 1], [1 3])", show(s33().get(row(3, 1), row(1, 3)))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5])(4)", show(s33().get(4.0))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) + speye(2)", show(s33() + speye(2.0))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) .* ones(2)", show(times(s33(), ones(2.0)))),
    R("1|sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5]) * ones(2)", show(s33() * ones(2.0))),
    R("1|ones(1, 2) * sparse([1 2 3 1 3], [1 2 3 1 1], [4 -1 2 1 5])", show(ones(1.0, 2.0) * s33())),
};

// Every operator row is checked in this one call, by the same check_rows used for the constructor
// rows.
TEST_F(SparseTest, OperatorsMatchOctave) { fns_test::check_rows(operator_rows); }

// The paths of the solve: diagonal, tridiagonal (symmetric positive definite
// or not), Cholesky (a symmetric positive definite matrix) and LU, the
// transposed solve of /, and the errors.
const fns_test::row_t solve_rows[] = {
    R("1|spdiags(repmat([-1 2 -1], 5, 1), [-1 0 1], 5, 5) \\ [1; 2; 3; 4; 5]", show(mldivide(lap(), col(1, 2, 3, 4, 5)))),
    R("1|spdiags(repmat([-1.5 2 -0.5], 5, 1), [-1 0 1], 5, 5) \\ [1 0; 2 0; 3 1; 4 0; 5 0]",
      show(mldivide(conv(), (BR(1.0), 0.0, semi, 2.0, 0.0, semi, 3.0, 1.0, semi, 4.0, 0.0, semi, 5.0, 0.0)))),
    R("1|[1 2 3 4 5] / spdiags(repmat([-1.5 2 -0.5], 5, 1), [-1 0 1], 5, 5)", show(mrdivide(row(1, 2, 3, 4, 5), conv()))),
    R("1|sparse([4 1 0 1; 1 4 1 0; 0 1 4 1; 1 0 1 4]) \\ [1; 2; 3; 4]", show(mldivide(ring(), col(1, 2, 3, 4)))),
    R("1|sparse([4 2 0 1; 1 4 2 0; 0 1 4 2; 2 0 1 4]) \\ [1; 2; 3; 4]", show(mldivide(skew(), col(1, 2, 3, 4)))),
    R("1|sparse([2 0; 0 4]) \\ [1 2; 3 4]", show(mldivide(sparse((BR(2.0), 0.0, semi, 0.0, 4.0)), (BR(1.0), 2.0, semi, 3.0, 4.0)))),
    R("1|speye(3) \\ ones(2, 1)", show(mldivide(speye(3.0), ones(2.0, 1.0)))),
    R("1|sparse(0, 0) \\ zeros(0, 1)", show(mldivide(sparse(0.0, 0.0), zeros(0.0, 1.0)))),
};

// Among these rows, the diagonal solve of [2 0; 0 4] gives [0.5 1; 0.75 1]. speye(3) against a 2x1
// right-hand side expects Octave's size error, and the 0x0 system expects an empty 0x1 result.
TEST_F(SparseTest, SolvesMatchOctave) { fns_test::check_rows(solve_rows); }

TEST_F(SparseTest, ResultsStaySparseWhereOctaveKeepsThem) {
  // held_sparse inspects how the runtime stores the value, which the string form compared in the
  // tables cannot show.
  auto sp = [](const Mat& x) { return zl::held_sparse(x); };
  Mat s = s33();
  // Scaling, negation, transposition and products of two sparse matrices keep zeros as zeros, so
  // each of these results stays sparse.
  EXPECT_TRUE(sp(s + s));
  EXPECT_TRUE(sp(s * 2.0));
  EXPECT_TRUE(sp(2.0 * s));
  EXPECT_TRUE(sp(s / 2.0));
  EXPECT_TRUE(sp(-s));
  EXPECT_TRUE(sp(ctranspose(s)));
  EXPECT_TRUE(sp(s * s));
  // An elementwise product with a full matrix, and even adding a full eye, still stay sparse, as
  // in Octave.
  EXPECT_TRUE(sp(times(s, ones(3.0))));
  EXPECT_TRUE(sp(s + eye(3.0)));
  EXPECT_TRUE(sp(abs(s)));
  EXPECT_TRUE(sp(sum(s)));
  // Indexing one element of a sparse matrix gives a 1x1 sparse result, not a full scalar.
  EXPECT_TRUE(sp(s.get(2.0, 2.0)));
  EXPECT_TRUE(sp(kron(s, s)));
  EXPECT_TRUE(sp(triu(s)));
  // Adding a scalar or a full matrix fills the zero positions. A sparse matrix times a full
  // column, and a solve, return full results as Octave does.
  EXPECT_FALSE(sp(s + 1.0));
  EXPECT_FALSE(sp(s + ones(3.0)));
  EXPECT_FALSE(sp(s * ones(3.0, 1.0)));
  EXPECT_FALSE(sp(mldivide(lap(), ones(5.0, 1.0))));
  EXPECT_FALSE(sp(full(s)));
  // issparse is the user-visible query, and it has to agree with held_sparse on both the sparse
  // and the full copy.
  EXPECT_TRUE(istrue(issparse(s)));
  EXPECT_FALSE(istrue(issparse(full(s))));
}

// A 10^5 x 10^5 tridiagonal matrix holds its 3*10^5 elements only.
TEST_F(SparseTest, LargeTridiagonalCostsItsNonzeros) {
  // n is a double because the runtime's size arguments are passed as doubles; 1e5 squared is 1e10
  // cells, which could not be stored densely.
  double n = 1e5;
  Mat e = ones(n, 1.0);
  // The three columns e, -2e and e become the sub-, main and super-diagonals, giving a
  // second-difference matrix with -2 on the diagonal.
  Mat a = spdiags((BR(e), -2.0 * e, e), row(-1, 0, 1), n, n);
  const zl::sparse_t& s = zl::sparse_of(a);
  // The count is 1e5 on the diagonal plus 99999 on each neighbour diagonal, so 299998 = 3n - 2.
  EXPECT_EQ(s.nnz(), std::size_t(3 * n - 2));
  // Column pointers hold one start per column plus a final end, so there are n + 1 of them, no
  // matter how many nonzeros there are.
  EXPECT_EQ(s.jc.size(), std::size_t(n + 1));
  // numel still reports the logical n*n = 1e10 elements. It is compared as a double, so the
  // product does not need an integer type.
  EXPECT_EQ(double(numel(a)), n * n);
  // The solution of A x = A * ones is ones, to the rounding of a condition number near 4e9.
  Mat x = mldivide(a, a * e);
  // The tolerance 1e-4 allows for that conditioning. An exact-equality check would fail on
  // rounding alone.
  EXPECT_LT(double(max(abs(x - 1.0))), 1e-4);
}

}  // namespace
