// Indexing: reading, growth on assignment, deletion and M's index errors.
#include "rt_test.h"

using rt_test::error_of;
using rt_test::show;

namespace {

// Gives each test fresh named variables x and m, so error texts can quote their names; the base
// fixture turns M errors into exceptions.
class IndexTest : public rt_test::runtime_test {
 protected:
  Mat x{"x", 0, 0};   // 1x3 row [1 2 3]
  Mat m{"m", 0, 0};   // 3x3 magic square
  // The base SetUp runs first so the throwing handler is in place before any assignment could
  // fail.
  void SetUp() override {
    runtime_test::SetUp();
    x = (BR(1.0), 2.0, 3.0);
    // semi separates rows, and storage is column-major, so m(1), m(2), m(3) read 8, 3, 4 and m(9)
    // reads 2.
    m = (BR(8.0), 1.0, 6.0, semi, 3.0, 5.0, 7.0, semi, 4.0, 9.0, 2.0);
  }
};

TEST_F(IndexTest, ReadsShapesLikeM) {
  // cm makes the indexing go through the const overload.
  const Mat& cm = m;
  // Each case pairs a result with its show text, values in column order; for example cm(x > 1)
  // masks m's first three elements with [0 1 1], giving m(2), m(3) = 3 4, and cm(m.size(1),
  // m.size(2) - 1) is m(3,2) = 9.
  struct { Mat got; const char* want; } cases[] = {
      {x(2.0), "1x1: 2"},
      {x(colon(2.0, 1.0, 3.0)), "1x2: 2 3"},
      {x(c_p), "3x1: 1 2 3"},
      {x((BR(3.0), semi, 1.0)), "1x2: 3 1"},          // a vector index into a row gives a row
      {cm((BR(1.0), 5.0, semi, 9.0, 2.0)), "2x2: 8 2 5 3"},  // a matrix index keeps its shape
      {cm(2.0, c_p), "1x3: 3 5 7"},
      {cm(c_p, 3.0), "3x1: 6 7 2"},
      {cm(x > 1.0), "1x2: 3 4"},                       // a row mask gives a row
      {Mat(5.0)((BR(1.0), semi, 1.0)), "2x1: 5 5"},     // a 1x1 source takes the index's shape
      {transpose(x)(x < 3.0), "2x1: 1 2"},
      {cm(m.size()), "1x1: 2"},                         // end
      {cm(m.size(1), m.size(2) - 1.0), "1x1: 9"},
      {Mat(m(2.0, 3.0)), "1x1: 7"},                     // a variable's element, read inline
      {Mat(x(3.0)), "1x1: 3"},
      {TM("hello")(colon(2.0, 1.0, 3.0)), "1x2 s: 101 108"},
  };
  for (auto& c : cases) EXPECT_EQ(show(c.got), c.want);
}

// Growth fills new elements with zeros; a row grows along its columns, a column along its rows,
// and an empty matrix grows to the subscripts given, so e(2,3) = 4 makes a 2x3 whose last element
// is 4.
TEST_F(IndexTest, AssignmentGrowsWithZeros) {
  x(5.0) = 9.0;
  EXPECT_EQ(show(x), "1x5: 1 2 3 0 9");
  Mat col("col", 0, 0);
  col = transpose(x);
  col(7.0) = 1.0;
  EXPECT_EQ(show(col), "7x1: 1 2 3 0 9 0 1");
  Mat e("e", 0, 0);
  e(2.0, 3.0) = 4.0;
  EXPECT_EQ(show(e), "2x3: 0 0 0 0 0 4");
  // A 3x1 value written to column 4 makes m 3x4.
  m(c_p, 4.0) = (BR(1.0), semi, 2.0, semi, 3.0);
  EXPECT_EQ(show(m(c_p, 4.0)), "3x1: 1 2 3");
  x(colon(1.0, 1.0, 2.0)) = 7.0;  // a scalar fills every selected element
  EXPECT_EQ(show(x(colon(1.0, 1.0, 3.0))), "1x3: 7 7 3");
  // x is [7 7 3 0 9] here, so the mask selects two elements and the 1x2 value fills them in order.
  x(x == 7.0) = (BR(5.0), 6.0);
  EXPECT_EQ(show(x(colon(1.0, 1.0, 2.0))), "1x2: 5 6");
}

// New string elements hold code 0 and the matrix stays a string.
TEST_F(IndexTest, StringGrowthPadsWithZeroCodes) {
  Mat s("s", 0, 0);
  s = TM("ab");
  s(5.0) = TM("x");
  EXPECT_EQ(show(s), "1x5 s: 97 98 0 0 120");
  s(2.0) = 65.0;  // a number into a string stays a string
  EXPECT_EQ(show(s(2.0)), "1x1 s: 65");
}

// The right side is read in full before the write, so on [1 2 3] x(2:3) = x(1:2) gives [1 1 2],
// not [1 1 1].
TEST_F(IndexTest, AssignmentThroughAnotherIndexReadsFirst) {
  x(colon(2.0, 1.0, 3.0)) = x(colon(1.0, 1.0, 2.0));
  EXPECT_EQ(show(x), "1x3: 1 1 2");
  // The message reports the index's 1x1 shape as op1 and the 1x3 value as op2.
  EXPECT_EQ(error_of([&] { x(4.0) = x; }), "=: nonconformant arguments (op1 is 1x1, op2 is 1x3)");
}

// Deletion with nop_M keeps a row a row and a column a column; one linear index on a matrix leaves
// a column of the rest, so deleting elements 1 and 4 of [1 2; 3 4] (linear 1 3 2 4) leaves 3 2.
TEST_F(IndexTest, DeletionKeepsOrientation) {
  // A repeated index deletes once, v(:) = [] on a row leaves 0x0, and v(:,:) = [] on a 2x2 leaves
  // 0x2.
  struct { Mat start; void (*act)(Mat&); const char* want; } cases[] = {
      {(BR(1.0), 2.0, 3.0), [](Mat& v) { v(2.0) = nop_M; }, "1x2: 1 3"},
      {(BR(1.0), semi, 2.0, semi, 3.0), [](Mat& v) { v((BR(1.0), 3.0)) = nop_M; }, "1x1: 2"},
      {(BR(1.0), 2.0, semi, 3.0, 4.0), [](Mat& v) { v((BR(1.0), 4.0)) = nop_M; }, "2x1: 3 2"},
      {(BR(1.0), 2.0, 3.0), [](Mat& v) { v(c_p) = nop_M; }, "0x0:"},
      {(BR(1.0), 2.0, 3.0), [](Mat& v) { v((BR(1.0), 1.0)) = nop_M; }, "1x2: 2 3"},
      {(BR(1.0), 2.0, semi, 3.0, 4.0), [](Mat& v) { v(c_p, 1.0) = nop_M; }, "2x1: 2 4"},
      {(BR(1.0), 2.0, semi, 3.0, 4.0), [](Mat& v) { v(2.0, c_p) = nop_M; }, "1x2: 1 2"},
      {(BR(1.0), 2.0, semi, 3.0, 4.0), [](Mat& v) { v(c_p, c_p) = nop_M; }, "0x2:"},
  };
  // v is a named variable as generated code declares it; writes through it leave c.start as it
  // was.
  for (auto& c : cases) {
    Mat v("v", 0, 0);
    v = c.start;
    c.act(v);
    EXPECT_EQ(show(v), c.want);
  }
}

// Errors quote the variable's name and the subscript as written, with _ for the other subscript;
// unnamed, a copy without a variable name, is reported as index.
TEST_F(IndexTest, ErrorsUseMsTexts) {
  const Mat& cm = m;
  Mat unnamed = m;
  // 1.0000001 prints as 1+1e-07, x([1 5 7]) reports 7, and a single subscript past a 3x3's nine
  // elements cannot grow it.
  struct { std::string got; const char* want; } cases[] = {
      {error_of([&] { Mat y = x(0.0); }),
       "x(0): subscripts must be either integers 1 to (2^63)-1 or logicals"},
      {error_of([&] { Mat y = x(5.0); }), "x(5): out of bound 3 (dimensions are 1x3)"},
      {error_of([&] { Mat y = x(1.5); }),
       "x(1.5): subscripts must be either integers 1 to (2^63)-1 or logicals"},
      {error_of([&] { Mat y = x(1.0000001); }),
       "x(1+1e-07): subscripts must be either integers 1 to (2^63)-1 or logicals"},
      {error_of([&] { Mat y = x((BR(1.0), 5.0, 7.0)); }), "x(7): out of bound 3 (dimensions are 1x3)"},
      {error_of([&] { Mat y = cm(4.0, 1.0); }), "m(4,_): out of bound 3 (dimensions are 3x3)"},
      {error_of([&] { Mat y = m(1.0, 4.0); }), "m(_,4): out of bound 3 (dimensions are 3x3)"},
      {error_of([&] { Mat y = m(0.5, 1.0); }),
       "m(0.5,_): subscripts must be either integers 1 to (2^63)-1 or logicals"},
      {error_of([&] { Mat y = cm(1.0, -2.0); }),
       "m(_,-2): subscripts must be either integers 1 to (2^63)-1 or logicals"},
      {error_of([&] { Mat y = unnamed(10.0); }), "index (10): out of bound 9 (dimensions are 3x3)"},
      {error_of([&] { x(colon(1.0, 1.0, 2.0)) = (BR(1.0), 2.0, 3.0); }),
       "=: nonconformant arguments (op1 is 2x1, op2 is 1x3)"},
      {error_of([&] { m(colon(1.0, 1.0, 2.0), c_p) = (BR(1.0), 2.0); }),
       "=: nonconformant arguments (op1 is 2x3, op2 is 1x2)"},
      {error_of([&] { m(10.0) = 1.0; }),
       "Invalid resizing operation or ambiguous assignment to an out-of-bounds array element"},
      {error_of([&] { x(4.0) = nop_M; }), "A(I) = []: index out of bounds: value 4 out of bound 3"},
      {error_of([&] { x(2.5) = nop_M; }),
       "x2.5: subscripts must be either integers 1 to (2^63)-1 or logicals"},
      {error_of([&] { m(1.0, 2.0) = nop_M; }), "a null assignment can only have one non-colon index"},
      {error_of([&] { m(c_p, (BR(1.0), 4.0)) = nop_M; }),
       "A(..,I,..) = []: index out of bounds: value 4 out of bound 3"},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Writing element 3 of an empty cell grows it to 1x3 and leaves elements 1 and 2 as 0x0.
TEST_F(IndexTest, CellsIndexByBracesAndParentheses) {
  Cell c("c", 0, 0);
  c.br(3.0) = TM("z");
  EXPECT_EQ(c.cols(), 3);
  EXPECT_EQ(show(c.br(3.0)), "1x1 s: 122");
  EXPECT_EQ(show(c.br(1.0)), "0x0:");
  c = (CL(1.0), TM("two"), 3.0);
  // Parentheses give a cell of the selected elements, here the string and 3.
  Cell part = c(colon(2.0, 1.0, 3.0));
  EXPECT_EQ(part.cols(), 2);
  EXPECT_EQ(show(part.br(1.0)), "1x3 s: 116 119 111");
  // The element grows in place from 1 to [1 0 5].
  c.br(1.0)(3.0) = 5.0;   // c{1}(3) = 5 grows the element in place
  EXPECT_EQ(show(c.br(1.0)), "1x3: 1 0 5");
  EXPECT_EQ(show(c.br(1.0)(2.0)), "1x1: 0");
  // Removing element 2 shifts 3 into its place, so c is 1x2 and reading element 3 raises the
  // out-of-bound error naming c.
  c(2.0) = nop_M;
  EXPECT_EQ(show(c[2]), "1x1: 3");
  EXPECT_EQ(error_of([&] { Mat y = c.br(3.0); }), "c(3): out of bound 2 (dimensions are 1x2)");
}

TEST_F(IndexTest, ScalarMemberRAddressesElements) {
  Mat k("k", 0, 0);
  int visits = 0;
  // The loop visits k = 1, 3, 5, 7, 9 and stops at 11.
  for (k = 1.0; k.r <= 9.0; k.r += 2.0) ++visits;
  EXPECT_EQ(visits, 5);
  EXPECT_EQ(double(k.r), 11.0);
  // In column-major order (2,3) is linear element (3-1)*3+2 = 8.
  m.r(2, 3) = 70.0;
  EXPECT_EQ(m.r(8), 70.0);
  m.r() = -1.0;
  EXPECT_EQ(show(m(1.0)), "1x1: -1");
  // An out-of-range write raises the same named text as a read.
  EXPECT_EQ(error_of([&] { m.r(10) = 0.0; }), "m(10): out of bound 9 (dimensions are 3x3)");
}

}  // namespace
