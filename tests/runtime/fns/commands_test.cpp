// The session commands: clear with exist, delete and format.
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "fns_test.h"

namespace {

Mat s(const char* t) { return TM(t); }

class CommandsTest : public rt_test::runtime_test {};

// exist('x') on a program variable: 1 once it holds a value (also after an
// element write or x = []), 0 before, after clear x, and after it has ended.
TEST_F(CommandsTest, ExistSeesNamedVariablesThatHoldAValue) {
  auto ex = [](const char* n) { return double(exist(TM(n))); };
  auto exvar = [](const char* n) { return double(exist(TM(n), TM("var"))); };
  {
    Mat zx("zx", 0, 0);
    Cell zc("zc", 0, 0);
    EXPECT_EQ(ex("zx"), 0);
    zx = 5.0;
    zc = Cell(CL(1.0));
    EXPECT_EQ(ex("zx"), 1);
    EXPECT_EQ(exvar("zc"), 1);
    clear(zx, zc);
    EXPECT_EQ(ex("zx"), 0);
    EXPECT_EQ(exvar("zc"), 0);
    EXPECT_TRUE(zx.isempty());
    zx(2.0) = 1.0;
    EXPECT_EQ(ex("zx"), 1);
    clear(zx);
    zx = nop_M;
    EXPECT_EQ(ex("zx"), 1);
    EXPECT_EQ(double(exist(TM("zx"), TM("file"))), 0);
  }
  EXPECT_EQ(ex("zx"), 0);
}

// Many live variables, ended out of the order they were made in (a value
// returned from a function outlives later ones): each one ends alone.
TEST_F(CommandsTest, ExistFollowsManyVariablesEndingInAnyOrder) {
  auto ex = [](const char* n) { return double(exist(TM(n))); };
  std::vector<std::unique_ptr<Mat> > vars;
  static const char* names[] = {"za", "zb", "zc"};
  for (int k = 0; k < 300; ++k) {
    vars.push_back(std::make_unique<Mat>(names[k % 3], 0, 0));
    *vars.back() = double(k);
  }
  for (int k = 0; k < 300; ++k)
    if (k % 3 != 1) vars[k].reset();  // every za and zc, oldest first
  EXPECT_EQ(ex("za"), 0);
  EXPECT_EQ(ex("zc"), 0);
  EXPECT_EQ(ex("zb"), 1);
  vars.clear();
  EXPECT_EQ(ex("zb"), 0);
}

// delete removes a file and only warns (Octave's text) when there is none;
// format takes long and short and rejects anything else as Octave does.
TEST_F(CommandsTest, DeleteAndFormatCommands) {
  std::string path = testing::TempDir() + "zl_fns_delete.txt";
  fclose(fopen(TM(path), s("w")));
  std::ostringstream err;
  std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
  deleteM(TM(path));
  EXPECT_EQ(double(exist(TM(path))), 0);
  deleteM(s("zl_no_such_file.txt"));
  std::cerr.rdbuf(old);
  EXPECT_EQ(err.str(), "warning: delete: no such file: zl_no_such_file.txt\n");
  EXPECT_EQ(rt_test::error_of([] { format(s("foo")); }),
            "format: unrecognized format state 'foo'");
  format(s("long"));
  format();
  EXPECT_EQ(rt_test::error_of([] { format(s("short")); }), "");
}

}  // namespace
