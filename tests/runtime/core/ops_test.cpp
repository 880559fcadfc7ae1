// Operators: broadcasting, kinds of results, complex results, products and errors.
#include "rt_test.h"

using rt_test::error_of;
using rt_test::show;

namespace {

class OpsTest : public rt_test::runtime_test {};

TEST_F(OpsTest, ElementwiseResults) {
  Mat a = (BR(1.0), 2.0, 3.0), col = (BR(10.0), semi, 20.0);
  struct { Mat got; const char* want; } cases[] = {
      {a + 1.0, "1x3: 2 3 4"},
      {2.0 - a, "1x3: 1 0 -1"},
      {a + col, "2x3: 11 21 12 22 13 23"},          // row with column broadcasts
      {times(a, a), "1x3: 1 4 9"},
      {rdivide(a, 2.0), "1x3: 0.5 1 1.5"},
      {ldivide(2.0, a), "1x3: 0.5 1 1.5"},
      {power(a, 2.0), "1x3: 1 4 9"},
      {-a, "1x3: -1 -2 -3"},
      {a >= 2.0, "1x3 l: 0 1 1"},
      {a != 2.0, "1x3 l: 1 0 1"},
      {(a > 1.0) & (a < 3.0), "1x3 l: 0 1 0"},
      {(a == 1.0) | (a == 3.0), "1x3 l: 1 0 1"},
      {!a, "1x3 l: 0 0 0"},
      {xor_(a > 1.0, a > 2.0), "1x3 l: 0 1 0"},
      {TM("a") + 1.0, "1x1: 98"},
      {true_() + true_(), "1x1: 2"},
      {Mat(1.0) / Mat(0.0), "1x1: inf"},
      {nop_M + 1.0, "0x0:"},
  };
  for (auto& c : cases) EXPECT_EQ(show(c.got), c.want);
}

TEST_F(OpsTest, ComplexResultsAndNarrowing) {
  struct { Mat got; const char* want; } cases[] = {
      {power(Mat(-8.0), Mat(1.0 / 3.0)), "1x1 c: 1+1.73205i"},
      {sqrt(Mat(-4.0)), "1x1 c: 0+2i"},
      {sqrt(-4.0) * sqrt(-4.0), "1x1: -4"},            // an all-zero imaginary part is dropped
      {ctranspose(sqrt((BR(-1.0), 4.0))), "2x1 c: 0-1i 2-0i"},
      {transpose(sqrt((BR(-1.0), 4.0))), "2x1 c: 0+1i 2+0i"},
      {sqrt(Mat(-1.0)) == sqrt(Mat(-1.0)), "1x1 l: 1"},
  };
  for (auto& c : cases) EXPECT_EQ(show(c.got), c.want);
}

TEST_F(OpsTest, MatrixProductsAndDivision) {
  Mat a = (BR(1.0), 2.0, semi, 3.0, 4.0);
  EXPECT_EQ(show(a * a), "2x2: 7 15 10 22");
  EXPECT_EQ(show(mpower(a, 2.0)), "2x2: 7 15 10 22");
  EXPECT_EQ(show(mldivide(a, (BR(5.0), semi, 6.0))), "2x1: -4 4.5");
  EXPECT_EQ(show(mpower(a, -1.0)), "2x2: -2 1.5 1 -0.5");
  Mat d = (BR(4.0), 0.0, semi, 0.0, 9.0);
  EXPECT_EQ(show(mpower(d, 0.5)), "2x2: 2 0 0 3");             // through the eigenvalues
  EXPECT_EQ(show(mpower(2.0, (BR(1.0), 0.0, semi, 0.0, 2.0))), "2x2: 2 0 0 4");
  EXPECT_EQ(show((BR(1.0), 2.0) / (BR(3.0), 4.0)), "1x1: 0.44");
  EXPECT_EQ(show(mldivide((BR(1.0), semi, 2.0), (BR(1.0), semi, 2.0))), "1x1: 1");  // least squares
  // A product big enough for BLAS agrees with the direct sum.
  Mat big("big", 0, 0);
  for (int j = 1; j <= 20; ++j)
    for (int i = 1; i <= 20; ++i) big(double(i), double(j)) = double(i - 2 * j);
  Mat p = big * big;
  double direct = 0;
  for (int t = 1; t <= 20; ++t) direct += (3.0 - 2 * t) * (t - 2 * 7.0);
  EXPECT_DOUBLE_EQ(double(p.r(3, 7)), direct);
}

// G'*G and G*G' are exactly symmetric, and bit for bit Octave's (values
// recorded with %.17g from G = sin((1:50)'*(1:50)) and x = (1:5)'/7).
TEST_F(OpsTest, ProductWithOwnTransposeIsSymmetric) {
  Mat n = colon(1.0, 1.0, 50.0);
  Mat g = sin(ctranspose(n) * n);
  Mat b = ctranspose(g) * g, c = g * ctranspose(g);
  EXPECT_TRUE(bool(isequal(b, ctranspose(b))));
  EXPECT_TRUE(bool(isequal(c, ctranspose(c))));
  EXPECT_EQ(double(b.r(3, 7)), 0.40808377804360763);
  EXPECT_EQ(double(sum(b(c_p))), 598.82858970827021);
  Mat x = colon(1.0, 1.0, 5.0) / 7.0;
  EXPECT_EQ(double(x * ctranspose(x)), 1.1224489795918366);
}

// Octave's x.^3 on an array multiplies, its t^3 on a scalar calls pow: for
// x = (1:1000)/7, x(11).^3 and x(11)^3 differ in the last bit (recorded).
TEST_F(OpsTest, ArrayPowersTwoAndThreeMultiply) {
  Mat x = colon(1.0, 1.0, 1000.0) / 7.0;
  Mat cube = power(x, 3.0), square = power(x, 2.0);
  EXPECT_EQ(double(cube.r(11)), 3.8804664723032065);
  EXPECT_EQ(double(power(x.r(11), 3.0)), 3.880466472303207);
  EXPECT_TRUE(bool(isequal(cube, times(times(x, x), x))));
  EXPECT_TRUE(bool(isequal(square, times(x, x))));
  EXPECT_EQ(show(power((BR(-2.0), 0.5), 3.0)), "1x2: -8 0.125");
}

TEST_F(OpsTest, NonconformantOperands) {
  Mat a = (BR(1.0), 2.0), b = (BR(1.0), 2.0, 3.0), sq = (BR(1.0), 2.0, semi, 3.0, 4.0);
  struct { std::string got; const char* want; } cases[] = {
      {error_of([&] { a + b; }), "operator +: nonconformant arguments (op1 is 1x2, op2 is 1x3)"},
      {error_of([&] { a - b; }), "operator -: nonconformant arguments (op1 is 1x2, op2 is 1x3)"},
      {error_of([&] { times(a, b); }), "product: nonconformant arguments (op1 is 1x2, op2 is 1x3)"},
      {error_of([&] { rdivide(a, b); }), "quotient: nonconformant arguments (op1 is 1x2, op2 is 1x3)"},
      {error_of([&] { power(a, b); }), "operator .^: nonconformant arguments (op1 is 1x2, op2 is 1x3)"},
      {error_of([&] { a == b; }), "mx_el_eq: nonconformant arguments (op1 is 1x2, op2 is 1x3)"},
      {error_of([&] { a | b; }), "mx_el_or: nonconformant arguments (op1 is 1x2, op2 is 1x3)"},
      {error_of([&] { sq * b; }), "operator *: nonconformant arguments (op1 is 2x2, op2 is 1x3)"},
      {error_of([&] { a / b; }), "operator /: nonconformant arguments (op1 is 1x2, op2 is 1x3)"},
      {error_of([&] { mpower(b, 2.0); }),
       "for x^y, only square matrix arguments are permitted and one argument must be scalar.  "
       "Use .^ for elementwise power."},
      {error_of([&] { mpower(a, a); }), "can't do A ^ B for A and B both matrices"},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(OpsTest, ConditionsShortCircuit) {
  Mat calls("calls", 0, 0);
  calls = 0.0;
  auto bump = [&] { calls = calls + 1.0; return Mat(1.0); };
  EXPECT_FALSE(Mat(0.0) && bump());
  EXPECT_TRUE(Mat(2.0) || bump());
  EXPECT_EQ(show(calls), "1x1: 0");
  EXPECT_FALSE(istrue(nop_M));
  EXPECT_FALSE(istrue((BR(1.0), 0.0)));
  EXPECT_TRUE(istrue(TM("ab")));
  EXPECT_TRUE(istrue(sqrt(Mat(-1.0))));
  Mat nan = Mat(0.0) / Mat(0.0);
  for (std::string e : {error_of([&] { istrue(nan); }), error_of([&] { nan& Mat(1.0); }),
                        error_of([&] { (BR(1.0), 2.0) | nan; }), error_of([&] { !nan; })})
    EXPECT_EQ(e, "invalid conversion from NaN to logical");
}

// Operators build expressions that are worked out where they land: as numbers
// when every operand is a real 1x1 value, on matrices otherwise.
TEST_F(OpsTest, ExpressionsLandWithTheRightValueAndKind) {
  Mat s("s", 0, 0), k("k", 0, 0), v("v", 0, 0);
  s = 2.0;
  k = 3.0;
  v = (BR(1.0), 2.0, 3.0);
  s = s + k * k;
  EXPECT_EQ(show(s), "1x1: 11");
  EXPECT_STREQ(s.getname(), "s");
  s = -(s - 1.0) / 2.0;
  EXPECT_EQ(show(s), "1x1: -5");
  s = k < 4.0;
  EXPECT_TRUE(s.islogical());
  s = (k < 4.0) + 1.0;  // a logical in arithmetic gives a number
  EXPECT_FALSE(s.islogical());
  s = v * 2.0 + k;
  EXPECT_EQ(show(s), "1x3: 5 7 9");
  v(k - 1.0) = k * 10.0;  // subscript and value as expressions
  EXPECT_EQ(show(v), "1x3: 1 30 3");
  v(k + 1.0) = k == 3.0;  // growth by a logical keeps the matrix numeric
  EXPECT_EQ(show(v), "1x4: 1 30 3 1");
  EXPECT_TRUE(istrue(k * 2.0 > 5.0));
  EXPECT_EQ(double(sqrt(k + 1.0)), 2.0);
  // Elements as operands: read in place from a real matrix, through the
  // matrix path from a complex one or a string.
  s = v(2.0) + v(1.0, 3.0) * 2.0;
  EXPECT_EQ(show(s), "1x1: 36");
  Mat z = (BR(1.0), sqrt(Mat(-4.0))), text = TM("ab");
  s = z(2.0) + 1.0;
  EXPECT_EQ(show(s), "1x1 c: 1+2i");
  s = text(2.0) + 1.0;
  EXPECT_EQ(show(s), "1x1: 99");
  EXPECT_EQ(error_of([&] { s = v(9.0) + 1.0; }),
            "v(9): out of bound 4 (dimensions are 1x4)");
}

// An expression that nothing takes is still worked out, so a statement such
// as a + b; raises M's error; an operand of a failing expression is worked out
// once (a second time would raise the error again while the first unwinds).
TEST_F(OpsTest, UnusedAndFailingExpressionsRaiseTheirErrorOnce) {
  Mat a = (BR(1.0), 2.0), b = (BR(1.0), 2.0, 3.0), s("s", 0, 0);
  s = 1.0;
  EXPECT_EQ(error_of([&] { a * 2.0 + b; }),
            "operator +: nonconformant arguments (op1 is 1x2, op2 is 1x3)");
  EXPECT_EQ(error_of([&] { s = s + (a + b) * 2.0; }),
            "operator +: nonconformant arguments (op1 is 1x2, op2 is 1x3)");
  EXPECT_EQ(error_of([&] { -(a - b); }),
            "operator -: nonconformant arguments (op1 is 1x2, op2 is 1x3)");
  EXPECT_EQ(show(s), "1x1: 1");
}

}  // namespace
