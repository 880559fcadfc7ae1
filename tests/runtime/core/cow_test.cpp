// The cost model: 1x1 values stay off the heap, copies share storage until a
// write, and passing by value copies nothing.
#include "rt_test.h"

using rt_test::show;

namespace {

class CowTest : public rt_test::runtime_test {};

const void* storage_of(Mat x) { return x.data_id(); }  // a by-value pass, as generated code does

TEST_F(CowTest, ScalarsAreInline) {
  Mat a = 5.0;
  EXPECT_EQ(a.data_id(), nullptr);
  Mat b = a + 1.0;
  EXPECT_EQ(b.data_id(), nullptr);
  Mat m("m", 0, 0);
  m(2.0) = 1.0;
  m(2.0) = nop_M;   // shrinking back to 1x1 leaves the heap
  EXPECT_EQ(m.data_id(), nullptr);
}

TEST_F(CowTest, CopiesShareUntilWritten) {
  Mat a("a", 0, 0);
  a = (BR(1.0), 2.0, 3.0);
  Mat b("b", 0, 0);
  b = a;
  EXPECT_EQ(a.data_id(), b.data_id());
  EXPECT_EQ(storage_of(a), a.data_id());
  b(2.0) = 20.0;
  EXPECT_NE(a.data_id(), b.data_id());
  EXPECT_EQ(show(a), "1x3: 1 2 3");
  EXPECT_EQ(show(b), "1x3: 1 20 3");
  const void* before = b.data_id();
  b(3.0) = 30.0;   // sole owner: written in place
  EXPECT_EQ(b.data_id(), before);
  Mat c = a;
  a.r(1) = 9.0;    // writes through r also unshare
  EXPECT_EQ(show(c), "1x3: 1 2 3");
}

TEST_F(CowTest, AssigningAnElementOfItself) {
  Mat x("x", 0, 0);
  x = (BR(5.0), 6.0, 7.0);
  x = x.r(2);   // the element lives in the storage that the assignment releases
  EXPECT_EQ(show(x), "1x1: 6");
  Cell c("c", 0, 0);
  c = (CL((BR(1.0), 2.0)), 3.0);
  c = c.br(1.0);
  EXPECT_EQ(show(c.br(1.0)), "1x2: 1 2");
}

TEST_F(CowTest, AssignmentKeepsTheNameAndCopiesDoNot) {
  Mat a("a", 0, 0);
  a = (BR(1.0), 2.0);
  EXPECT_STREQ(a.getname(), "a");
  Mat copy(a);
  EXPECT_STREQ(copy.getname(), "ans");
  Mat moved(std::move(copy));
  EXPECT_STREQ(moved.getname(), "ans");
  a = moved;
  EXPECT_STREQ(a.getname(), "a");
}

TEST_F(CowTest, CellElementsShareTheirMatrices) {
  Mat big = (BR(1.0), 2.0, 3.0);
  Cell c("c", 0, 0);
  c.br(1.0) = big;
  Cell d = c;
  EXPECT_EQ(static_cast<const Mat&>(c.br(1.0)).data_id(), big.data_id());
  d.br(1.0) = Mat(0.0);
  EXPECT_EQ(show(c.br(1.0)), "1x3: 1 2 3");
}

}  // namespace
