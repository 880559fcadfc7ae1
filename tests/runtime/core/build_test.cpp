// Matrix and cell literals: concatenation, kinds of the result, size checks.
#include "rt_test.h"

using rt_test::error_of;
using rt_test::show;

namespace {

class BuildTest : public rt_test::runtime_test {};

TEST_F(BuildTest, ConcatenatesRowsAndColumns) {
  Mat col = (BR(1.0), semi, 2.0);
  struct { Mat got; const char* want; } cases[] = {
      {(BR(1.0), 2.0, semi, 3.0, 4.0), "2x2: 1 3 2 4"},
      {(BR(col), col), "2x2: 1 2 1 2"},
      {(BR(col), semi, 3.0), "3x1: 1 2 3"},
      {(BR(nop_M), 1.0, nop_M, 2.0), "1x2: 1 2"},          // [] takes no part
      {(BR(zeros(1.0, 0.0)), semi, (BR(1.0), 2.0)), "1x2: 1 2"},
      {(BR(TM("ab")), 67.0), "1x3 s: 97 98 67"},          // a string makes a string
      {(BR(TM("ab")), semi, TM("cd")), "2x2 s: 97 99 98 100"},
      {(BR(true_()), false_()), "1x2 l: 1 0"},
      {(BR(true_()), 2.0), "1x2: 1 2"},
      {(BR(1.0), sqrt(Mat(-1.0))), "1x2 c: 1+0i 0+1i"},
      {(BR(nop_M)), "0x0:"},
  };
  for (auto& c : cases) EXPECT_EQ(show(c.got), c.want);
}

TEST_F(BuildTest, SizeMismatches) {
  EXPECT_EQ(error_of([] { Mat x = (BR(1.0), 2.0, (BR(3.0), semi, 4.0)); }),
            "horizontal dimensions mismatch (1x2 vs 2x1)");
  EXPECT_EQ(error_of([] { Mat x = (BR(1.0), 2.0, semi, 3.0); }),
            "vertical dimensions mismatch (1x2 vs 1x1)");
  EXPECT_EQ(error_of([] { Mat x = (BR(TM("ab")), semi, TM("cde")); }),
            "vertical dimensions mismatch (1x2 vs 1x3)");
}

TEST_F(BuildTest, CellLiterals) {
  Cell c = (CL(1.0), TM("two"), semi, 3.0, (BR(4.0), 5.0));
  ASSERT_EQ(c.rows(), 2);
  ASSERT_EQ(c.cols(), 2);
  EXPECT_EQ(show(c.br(2.0, 1.0)), "1x1: 3");
  EXPECT_EQ(show(c.br(1.0, 2.0)), "1x3 s: 116 119 111");
  EXPECT_EQ(show(c.br(4.0)), "1x2: 4 5");
  Cell joined = (BR(c(1.0, c_p)), c(2.0, c_p));   // [c1, c2] concatenates cells
  EXPECT_EQ(joined.cols(), 4);
  EXPECT_EQ(cells(0.0).numel(), 0u);
  EXPECT_EQ(cells(2.0).numel(), 4u);
}

TEST_F(BuildTest, CellsInsideBracesNest) {
  Cell c = (CL(1.0), (CL(2.0), TM("x")), cells(0.0));
  ASSERT_EQ(c.cols(), 3);
  zl::mvalue v = zl::to_mvalue(c);
  ASSERT_EQ(v.elems.size(), 3u);
  EXPECT_EQ(v.elems[1].cls, zl::vclass::cell);
  EXPECT_EQ(v.elems[1].cols, 2);
  EXPECT_EQ(v.elems[2].cls, zl::vclass::cell);
  Cell inner("inner", 0, 0);
  inner = c.br(2.0);   // c{2} is the inner cell itself
  EXPECT_EQ(show(inner.br(2.0)), "1x1 s: 120");
  Cell part = c(2.0);             // c(2) is a 1x1 cell holding the inner cell
  EXPECT_EQ(zl::to_mvalue(part).elems.at(0).cls, zl::vclass::cell);
  Cell again = (CL(c.br(2.0)));   // {c{2}} nests it once more
  EXPECT_EQ(zl::to_mvalue(again).elems[0].cls, zl::vclass::cell);
  EXPECT_EQ(zl::to_mvalue(zl::cell_from_mvalue(v)).elems[1].elems[1].cls, zl::vclass::chr);
}

TEST_F(BuildTest, CellsPassThroughMatrixVariables) {
  Cell c = (CL(1.0), TM("two"));
  Mat held("held", 0, 0);
  held = c;                       // a matrix variable holds the cell whole
  EXPECT_EQ(zl::to_mvalue(held).cls, zl::vclass::cell);
  Cell back("back", 0, 0);
  back = held;                    // and a cell variable gets it back
  EXPECT_EQ(back.cols(), 2);
  EXPECT_EQ(show(back.br(2.0)), "1x3 s: 116 119 111");
  forelem(held, c, 2);
  EXPECT_EQ(zl::to_mvalue(held).elems.at(0).cls, zl::vclass::chr);
}

}  // namespace
