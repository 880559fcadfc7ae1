// Element-wise math and reductions against values Octave gives.
#include "rt_test.h"

using rt_test::error_of;
using rt_test::show;

namespace {

class MathTest : public rt_test::runtime_test {};

// mod takes the divisor's sign and rem the dividend's: mod(-7,3) = 2, rem(-7,3) = -1, and mod(x,0)
// is x; inputs outside a real domain give complex results, and a string is used as its codes.
TEST_F(MathTest, ElementwiseFunctions) {
  struct { Mat got; const char* want; } cases[] = {
      {mod(-7.0, 3.0), "1x1: 2"},
      {rem(-7.0, 3.0), "1x1: -1"},
      {mod(5.0, 0.0), "1x1: 5"},
      {mod(5.5, -2.0), "1x1: -0.5"},
      {fix(-2.5), "1x1: -2"},
      {round((BR(2.5), -2.5)), "1x2: 3 -3"},
      {sign((BR(-2.0), 0.0, 3.0)), "1x3: -1 0 1"},
      {abs(-2.5), "1x1: 2.5"},
      {abs(sqrt(-9.0) + 4.0), "1x1: 5"},
      {hypot(3.0, (BR(4.0), 0.0)), "1x2: 5 3"},
      {log(-1.0), "1x1 c: 0+3.14159i"},
      {asin(2.0), "1x1 c: 1.5708-1.31696i"},
      {asin(-2.0), "1x1 c: -1.5708+1.31696i"},
      {acos(2.0), "1x1 c: 0+1.31696i"},
      {log2((BR(8.0), 0.5)), "1x2: 3 -1"},
      {isnan((BR(1.0), 0.0 / 0.0)), "1x2 l: 0 1"},
      {isfinite((BR(1.0 / 0.0), 0.0 / 0.0, 1.0)), "1x3 l: 0 0 1"},
      {real(sqrt(-4.0) + 1.0), "1x1: 1"},
      {imag(sqrt(-4.0) + 1.0), "1x1: 2"},
      {conj(sqrt(-4.0)), "1x1 c: 0-2i"},
      {floor(TM("a")), "1x1: 97"},
  };
  for (auto& c : cases) EXPECT_EQ(show(c.got), c.want);
}

TEST_F(MathTest, Reductions) {
  // x is [3 -1 NaN; 2 5 0]: column sums are 5, 4, NaN and row sums NaN and 7, since NaN carries
  // through sum.
  Mat x = (BR(3.0), -1.0, 0.0 / 0.0, semi, 2.0, 5.0, 0.0);
  Mat m("m", 0, 0), k("k", 0, 0);
  // Empties follow M: sum([]) is 0, sum(zeros(0,3)) a 1x3 zero row, all([]) true, and max of an
  // empty stays empty; min skips NaN, and dimension 3 of a 2x2 returns it unchanged.
  struct { Mat got; const char* want; } cases[] = {
      {sum(x), "1x3: 5 4 nan"},
      {sum(x, 2.0), "2x1: nan 7"},
      {sum(nop_M), "1x1: 0"},
      {sum(zeros(0.0, 3.0)), "1x3: 0 0 0"},
      {prod((BR(1.0), 2.0, 3.0, 4.0)), "1x1: 24"},
      {cumsum((BR(1.0), 2.0, semi, 3.0, 4.0)), "2x2: 1 4 2 6"},
      {cumprod((BR(1.0), 2.0, 3.0), 2.0), "1x3: 1 2 6"},
      {mean((BR(1.0), 2.0, semi, 3.0, 5.0)), "1x2: 2 3.5"},
      {any((BR(0.0), 0.0, 1.0)), "1x1 l: 1"},
      {all((BR(1.0), 1.0, 0.0)), "1x1 l: 0"},
      {all(nop_M), "1x1 l: 1"},
      {max((BR(1.0), 5.0, semi, 7.0, 2.0), nop_M, 2.0), "2x1: 5 7"},
      {max((BR(1.0), -2.0, 3.0), 0.0), "1x3: 1 0 3"},
      {min((BR(4.0), 0.0 / 0.0, 2.0)), "1x1: 2"},
      {max(nop_M), "0x0:"},
      {max(zeros(0.0, 3.0)), "0x3:"},
      {sum((BR(1.0), 2.0, semi, 3.0, 4.0), 3.0), "2x2: 1 3 2 4"},
      {size(zeros(3.0, 7.0)), "1x2: 3 7"},
      {size(zeros(3.0, 7.0), 2.0), "1x1: 7"},
      {length(zeros(3.0, 7.0)), "1x1: 7"},
      {numel(zeros(3.0, 7.0)), "1x1: 21"},
      {isempty(zeros(0.0, 3.0)), "1x1 l: 1"},
  };
  for (auto& c : cases) EXPECT_EQ(show(c.got), c.want);
  // The i_o form fills several outputs: max gives 7 and index 2, the first of the tied maxima.
  max((BR(3.0), 7.0, 7.0, 1.0), i_o, m, k);
  EXPECT_EQ(show(m) + " " + show(k), "1x1: 7 1x1: 2");
  // junkM takes an output nobody wants.
  min((BR(4.0), 0.0 / 0.0, 2.0), i_o, m, junkM);
  EXPECT_EQ(show(m), "1x1: 2");
  // Two outputs of size give rows and columns separately.
  size(ones(2.0, 5.0), i_o, m, k);
  EXPECT_EQ(show(m) + " " + show(k), "1x1: 2 1x1: 5");
  // Dimension 0 is rejected with M's text.
  EXPECT_EQ(error_of([&] { sum(x, 0.0); }), "invalid dimension argument");
}

// Ranges reach their end despite a fractional step, so 0:0.1:1 has 11 elements; an empty range is
// 1x0, and a range between strings stays a string, 'a':2:'e' giving codes 97 99 101.
TEST_F(MathTest, RangesAndConstructors) {
  struct { Mat got; const char* want; } cases[] = {
      {colon(0.0, 0.1, 0.3), "1x4: 0 0.1 0.2 0.3"},
      {colon(1.0, 1.0, 0.0), "1x0:"},
      {colon(10.0, -3.0, 1.0), "1x4: 10 7 4 1"},
      {colon(0.0, 0.1, 1.0).size(), "1x1: 11"},
      {ramp(2.0, 4.0), "1x3: 2 3 4"},
      {colon(TM("a"), 2.0, TM("e")), "1x3 s: 97 99 101"},
      {eye(2.0), "2x2: 1 0 0 1"},
      {ones(2.0, 1.0), "2x1: 1 1"},
      {zeros((BR(1.0), 2.0)), "1x2: 0 0"},
      {true_(1.0, 2.0), "1x2 l: 1 1"},
      {double_(TM("A")), "1x1: 65"},
      {char_(66.0), "1x1 s: 66"},
      {logical((BR(2.0), 0.0)), "1x2 l: 1 0"},
  };
  for (auto& c : cases) EXPECT_EQ(show(c.got), c.want);
}

}  // namespace
