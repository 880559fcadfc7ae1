// The session commands: clear with exist, delete, format, pause, type, cd and pwd.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "fns_test.h"

namespace {

using fns_test::s;
std::string char_of(const Mat& x) {
  std::string t;
  for (std::size_t k = 0; k < x.numel(); ++k) t += char(int(x.re()[k]));
  return t;
}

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

// clear('x') finds the newest live variable of that name; the words of
// clear all are no variable names.
TEST_F(CommandsTest, ClearByNameEmptiesTheNewestVariableOfThatName) {
  auto ex = [](const char* n) { return double(exist(TM(n))); };
  Mat zn("zn", 0, 0);
  zn = 4.0;
  {
    Mat inner("zn", 0, 0);
    inner = 5.0;
    clear(s("zn"));
    EXPECT_TRUE(inner.isempty());
    EXPECT_EQ(double(zn), 4.0);
  }
  EXPECT_EQ(ex("zn"), 1);
  clear(s("all"), s("zn"), s("no_such_variable"));
  EXPECT_EQ(ex("zn"), 0);
  EXPECT_TRUE(zn.isempty());
}

// pause(t) sleeps, pause alone reads one character and returns at the end of
// the input instead of waiting; bad arguments give Octave's messages.
TEST_F(CommandsTest, PauseReturnsAtTheEndOfTheInput) {
  ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  pauseM();
  pauseM(0.001);
  pauseM(s("off"));
  EXPECT_EQ(rt_test::error_of([] { pauseM(-1.0); }), "pause: N must be a non-negative real value");
  EXPECT_EQ(rt_test::error_of([] { pauseM(s("later")); }),
            "pause: first argument must be \"on\", \"off\", or \"query\"");
}

// type prints the file and a newline, an M-file under the line that names
// it; cd gives the directory it leaves and pwd the one it entered.
TEST_F(CommandsTest, TypeCdAndPwd) {
  std::string dir = testing::TempDir() + "zl_fns_cd";
  mkdir(dir.c_str(), 0755);
  std::string start = char_of(pwd());
  EXPECT_EQ(char_of(cd(TM(dir))), start);
  std::string here = char_of(pwd());
  EXPECT_EQ(here.substr(here.size() - 9), "zl_fns_cd");
  std::ofstream("notes.txt") << "a b\n";
  std::ofstream("twice.m") << "y = 2 * x;";
  std::ostringstream out;
  initM(std::cin, out, std::cerr);
  type(s("notes.txt"));
  type(s("twice"));
  initM(std::cin, std::cout, std::cerr);
  EXPECT_EQ(out.str(), "a b\n\ntwice is the user-defined function defined from: " + here +
                           "/twice.m\n\ny = 2 * x;\n");
  EXPECT_EQ(rt_test::error_of([] { type(s("zl_none")); }), "type: 'zl_none' undefined");
  EXPECT_EQ(rt_test::error_of([] { cd(s("/zl/no/such/dir")); }),
            "/zl/no/such/dir: No such file or directory");
  cd(TM(start));
  EXPECT_EQ(char_of(cd()), start);
}

}  // namespace
