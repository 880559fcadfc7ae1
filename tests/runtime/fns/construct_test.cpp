// Constructors against the values Octave gives for the same calls.
#include "fns_test.h"

using fns_test::show;

namespace {

// Adds nothing to rt_test::runtime_test; it only puts these tests under a suite name of their own.
class ConstructTest : public rt_test::runtime_test {};

// Each key is "n|expression": n is how many outputs the recorder took, and the expression is the M
// text exactly as in cases.txt, so it must not change by a single character. The lambda builds the
// same value here. A call that throws is compared as "error: message", so edge rows such as
// magic(-1), cell(-1), randi([5 2]) or linspace([1 2], 3, 4) match whichever of a value or an
// error Octave recorded.
const fns_test::row_t construct_rows[] = {
    R("1|linspace(0, 1, 5)", show(linspace(0.0, 1.0, 5.0))),
    R("1|linspace(0, 1, 7)", show(linspace(0.0, 1.0, 7.0))),
    R("1|linspace(-1, 1, 3)", show(linspace(-1.0, 1.0, 3.0))),
    R("1|linspace(1, 10, 1)", show(linspace(1.0, 10.0, 1.0))),
    R("1|linspace(1, 2, 0)", show(linspace(1.0, 2.0, 0.0))),
    R("1|numel(linspace(0, 1))", show(numel(linspace(0.0, 1.0)))),
    R("1|logspace(0, 2, 3)", show(logspace(0.0, 2.0, 3.0))),
    R("1|repmat([1 2], 2, 2)", show(repmat((BR(1.0), 2.0), 2.0, 2.0))),
    R("1|repmat([1; 2], [1 3])", show(repmat((BR(1.0), semi, 2.0), (BR(1.0), 3.0)))),
    R("1|repmat('ab', 1, 2)", show(repmat(TM("ab"), 1.0, 2.0))),
    R("1|repmat(5, 0, 2)", show(repmat(5.0, 0.0, 2.0))),
    R("1|repmat({1, 'a'}, 1, 2)", show(repmat(Cell((CL(1.0), TM("a"))), 1.0, 2.0))),
    R("1|reshape(1:6, 3, 2)", show(reshape(colon(1.0, 1.0, 6.0), 3.0, 2.0))),
    R("1|reshape(1:6, [2 3])", show(reshape(colon(1.0, 1.0, 6.0), (BR(2.0), 3.0)))),
    R("1|reshape(1:6, [], 2)", show(reshape(colon(1.0, 1.0, 6.0), nop_M, 2.0))),
    R("1|reshape(1:6, 4, 2)", show(reshape(colon(1.0, 1.0, 6.0), 4.0, 2.0))),
    R("1|reshape(1:6, [], 4)", show(reshape(colon(1.0, 1.0, 6.0), nop_M, 4.0))),
    R("1|reshape('abcd', 2, 2)", show(reshape(TM("abcd"), 2.0, 2.0))),
    R("1|diag([1 2 3])", show(diag((BR(1.0), 2.0, 3.0)))),
    R("1|diag([1 2], 1)", show(diag((BR(1.0), 2.0), 1.0))),
    R("1|diag([1; 2], -1)", show(diag((BR(1.0), semi, 2.0), -1.0))),
    R("1|diag([1 2; 3 4])", show(diag((BR(1.0), 2.0, semi, 3.0, 4.0)))),
    R("1|diag([1 2 3; 4 5 6], 1)", show(diag((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), 1.0))),
    R("1|diag([1 2 3; 4 5 6], -1)", show(diag((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), -1.0))),
    R("1|magic(1)", show(magic(1.0))),
    R("1|magic(2)", show(magic(2.0))),
    R("1|magic(3)", show(magic(3.0))),
    R("1|magic(4)", show(magic(4.0))),
    R("1|magic(5)", show(magic(5.0))),
    R("1|magic(6)", show(magic(6.0))),
    R("1|magic(8)", show(magic(8.0))),
    R("1|magic(10)", show(magic(10.0))),
    R("1|magic(0)", show(magic(0.0))),
    R("2|meshgrid(1:3, 1:2)", show(([] {
        // In this two-output row, X and Y each come from their own run of meshgrid. Their texts
        // are joined with " ; " the way fns_test::two joins them, so the line compares with the
        // recorder's "X ; Y".
        Mat X, Y;
        meshgrid(colon(1.0, 1.0, 3.0), colon(1.0, 1.0, 2.0), i_o, X, Y);
        return X;
      })()) + " ; " + show(([] {
        // The second run keeps Y. For 1:3 and 1:2, both outputs are 2x3.
        Mat X, Y;
        meshgrid(colon(1.0, 1.0, 3.0), colon(1.0, 1.0, 2.0), i_o, X, Y);
        return Y;
      })())),
    R("1|meshgrid([1 2])", show(meshgrid((BR(1.0), 2.0)))),
    R("1|cat(1, [1 2], [3 4])", show(cat(1.0, (CL((BR(1.0), 2.0)), (BR(3.0), 4.0))))),
    R("1|cat(2, [1 2], [3 4])", show(cat(2.0, (CL((BR(1.0), 2.0)), (BR(3.0), 4.0))))),
    R("1|cat(1, [1 2], [3 4 5])", show(cat(1.0, (CL((BR(1.0), 2.0)), (BR(3.0), 4.0, 5.0))))),
    R("1|horzcat([1; 2], [3; 4])", show(horzcat((CL((BR(1.0), semi, 2.0)), (BR(3.0), semi, 4.0))))),
    R("1|horzcat('ab', 'c')", show(horzcat((CL(TM("ab")), TM("c"))))),
    R("1|vertcat([1 2], [3 4])", show(vertcat((CL((BR(1.0), 2.0)), (BR(3.0), 4.0))))),
    R("1|vertcat([1 2], [])", show(vertcat((CL((BR(1.0), 2.0)), Mat(nop_M))))),
    R("1|horzcat()", show(horzcat())),
    R("1|cell(2)", show(cell(2.0))),
    R("1|cell(1, 3)", show(cell(1.0, 3.0))),
    R("1|cell([2 1])", show(cell((BR(2.0), 1.0)))),
    R("1|complex(1, 0)", show(complex(1.0, 0.0))),
    R("1|complex([1 2], 3)", show(complex((BR(1.0), 2.0), 3.0))),
    R("1|complex(2)", show(complex(2.0))),
    R("1|randi(0)", show(randi(0.0))),
    R("1|linspace([1 2], 3, 4)", show(linspace((BR(1.0), 2.0), 3.0, 4.0))),
    R("1|repmat([1 2], -1, 2)", show(repmat((BR(1.0), 2.0), -1.0, 2.0))),
    R("1|magic(-1)", show(magic(-1.0))),
    R("1|diag([])", show(diag(nop_M))),
    R("1|cell(-1)", show(cell(-1.0))),
    R("1|reshape([], 0, 3)", show(reshape(nop_M, 0.0, 3.0))),
    R("1|randi([5 2])", show(randi((BR(5.0), 2.0)))),
};

// check_rows' array overload takes the row count from the array type, so a new row needs no other
// edit. A key missing from cases.out compares against "(not recorded)" and fails.
TEST_F(ConstructTest, MatchOctave) { fns_test::check_rows(construct_rows); }

// rand and randn are not Octave's generator: only shapes and ranges are checked.
TEST_F(ConstructTest, RandomShapesAndRanges) {
  // 200x3 gives 600 samples, and each must fall in the half-open range [0, 1).
  Mat u = rand_(200.0, 3.0);
  ASSERT_EQ(u.rows(), 200);
  ASSERT_EQ(u.cols(), 3);
  for (std::size_t k = 0; k < u.numel(); ++k) {
    EXPECT_GE(u.re()[k], 0.0);
    EXPECT_LT(u.re()[k], 1.0);
  }
  // A single scalar size gives a square result: rand_(4) is 4x4, shown as "double 1x2: 4 4".
  EXPECT_EQ(show(size(rand_(4.0))), "double 1x2: 4 4");
  EXPECT_EQ(show(size(randn((BR(2.0), 5.0)))), "double 1x2: 2 5");
  EXPECT_EQ(show(size(rand_())), "double 1x2: 1 1");
  // Two calls in a row must give different values, so the generator's state has to advance between
  // calls.
  EXPECT_NE(double(rand_()), double(rand_()));
  // The mean of 4000 standard normal draws has a standard deviation of 1/sqrt(4000), about 0.016,
  // so the 0.1 bound is about six of those.
  double m = mean(randn(1.0, 4000.0)).re()[0];
  EXPECT_LT(std::abs(m), 0.1);
  // 300 draws from the integers 3 to 5 must hit each one. The chance that all 300 miss a given
  // value is (2/3)^300, far too small to matter.
  Mat k = randi((BR(3.0), 5.0), 1.0, 300.0);
  EXPECT_EQ(show(unique(k)), "double 1x3: 3 4 5");
  EXPECT_EQ(show(size(randi(6.0, (BR(2.0), 3.0)))), "double 1x2: 2 3");
  // Sorting a permutation of 6 must give exactly 1 to 6, so each value appears once.
  EXPECT_EQ(show(sort(randperm(6.0))), "double 1x6: 1 2 3 4 5 6");
}

// Seeding restarts the sequence: rand('seed', x) and rng(x) repeat what follows them.
TEST_F(ConstructTest, SeedingRepeatsTheSequence) {
  // Seeding returns nothing, shown as the empty "double 0x0:". Reseeding with rand('state', 7)
  // must then repeat the five values that followed rand('seed', 7).
  EXPECT_EQ(show(rand_(TM("seed"), 7.0)), "double 0x0:");
  Mat first = rand_(1.0, 5.0);
  rand_(TM("state"), 7.0);
  EXPECT_EQ(show(rand_(1.0, 5.0)), show(first));
  // rng(3) before each randperm(8) must give the same permutation both times.
  rng(3.0);
  Mat p = randperm(8.0);
  rng(3.0);
  EXPECT_EQ(show(randperm(8.0)), show(p));
}

}  // namespace
