// Control helpers: switch matching, for-loop columns, parallel calls.
#include "rt_test.h"

using rt_test::show;

namespace {

class ControlTest : public rt_test::runtime_test {};

// Which arm a switch over v takes: 1, 2 for the cases, 3 for otherwise.
int arm(const Mat& v) {
  int taken = 0;
  mswitch (v) {
    beginmswitch
    mcase (1.0) {
      taken = 1;
      break;
    }
    mcase ((CL(TM("one")), TM("two"), (BR(1.0), 2.0))) {
      taken = 2;
      break;
    }
    otherwise {
      taken = 3;
      break;
    }
  } endmswitch;
  return taken;
}

TEST_F(ControlTest, SwitchComparesLikeIsequal) {
  struct { Mat v; int want; } cases[] = {
      {1.0, 1},
      {TM("two"), 2},
      {TM("tw"), 3},
      {(BR(1.0), 2.0), 2},          // a matrix case value matches an equal matrix
      {(BR(1.0), semi, 2.0), 3},    // but not a different shape
      {TM("one"), 2},
      {2.0, 3},
      {nop_M, 3},                   // [] is no case value here
      {true_(), 1},
  };
  for (auto& c : cases) EXPECT_EQ(arm(c.v), c.want) << show(c.v);
}

TEST_F(ControlTest, ContinueInACaseGoesOnWithTheLoop) {
  Mat seen("seen", 0, 0);
  Mat k("k", 0, 0);
  for (k = 1.0; k.r <= 3.0; k.r += 1.0) {
    mswitch (k) {
      beginmswitch
      mcase (2.0) {
        continue;
        break;
      }
    } endmswitch;
    seen = (BR(seen), k);
  }
  EXPECT_EQ(show(seen), "1x2: 1 3");
}

TEST_F(ControlTest, ForVisitsColumns) {
  Mat v("v", 0, 0);
  Mat seen("seen", 0, 0);
  Mat list = (BR(1.0), 2.0, semi, 3.0, 4.0);
  for (int i = 1; i <= forsize(list); i++) {
    forelem(v, list, i);
    seen = (BR(seen), sum(v));
  }
  EXPECT_EQ(show(seen), "1x2: 4 6");
  EXPECT_EQ(forsize(zeros(0.0, 3.0)), 0);
  EXPECT_EQ(forsize(nop_M), 0);
  Mat row = TM("hi");
  forelem(v, row, 2);
  EXPECT_EQ(show(v), "1x1 s: 105");
  EXPECT_STREQ(v.getname(), "v");
  Cell c = (CL(1.0), TM("x"));
  Cell e("e", 0, 0);
  forelem(e, c, 2);
  EXPECT_EQ(show(e.br(1.0)), "1x1 s: 120");
}

// A range is built once; a loop over a real row takes its elements inline,
// and a loop over a complex or logical row keeps their kind.
TEST_F(ControlTest, ForOverRowsAndRanges) {
  struct range_case {
    Mat got;
    const char* want;
    bool range;
  };
  const range_case ranges[] = {
      {colon(1.0, 1.0, 4.0), "1x4: 1 2 3 4", false},
      {colon(0.0, 0.25, 1.0), "1x5: 0 0.25 0.5 0.75 1", true},
      {colon(5.0, -2.0, 0.5), "1x3: 5 3 1", false},
      {colon(2.0, 1.0, 2.0), "1x1: 2", false},
      {colon(2.0, 1.0, 1.0), "1x0:", false},
  };
  for (const range_case& c : ranges) {
    EXPECT_EQ(show(c.got), c.want);
    EXPECT_EQ((c.got.fl_ & zl::F_RANGE) != 0, c.range) << c.want;
  }
  Mat v("v", 0, 0), total = 0.0;
  Mat n = colon(1.0, 1.0, 1000.0);
  for (int i = 1; i <= forsize(n); i++) {
    forelem(v, n, i);
    total = total + v * v;
  }
  EXPECT_EQ(double(total), 333833500.0);
  Mat z = (BR(1.0), complex(2.0, 3.0));
  forelem(v, z, 2);
  EXPECT_EQ(show(v), "1x1 c: 2+3i");
  forelem(v, logical((BR(0.0), 1.0)), 2);
  EXPECT_EQ(show(v), "1x1 l: 1");
}

int runs = 0;
Mat counted() {
  ++runs;
  return x_M;
}

TEST_F(ControlTest, ParRunCallsBeforeSync) {
  runs = 0;
  par_run(counted);
  par_sync;
  EXPECT_EQ(runs, 1);
}

}  // namespace
