// Output and workspace: zorlibout, disp, errors, system, save and load.
#include <fstream>
#include <sstream>

#include "rt_test.h"

using rt_test::error_of;
using rt_test::show;

namespace {

// A function whose result is a named local, as a generated function returns it.
M<double> named_result() {
  M<double> r("r", 0, 0);
  r = 2.0;
  return r;
}

class OutputTest : public rt_test::runtime_test {
 protected:
  std::ostringstream out;
  void SetUp() override {
    runtime_test::SetUp();
    initM(std::cin, out, std::cerr);
  }
  void TearDown() override {
    initM(std::cin, std::cout, std::cerr);
    runtime_test::TearDown();
  }
};

TEST_F(OutputTest, DisplaysWithTheVariablesName) {
  Mat x("x", 0, 0);
  x = 5.0;
  zorlibout << x;
  zorlibout << (x + 1.0);
  zorlibout << named_result();   // a returned local shows as ans
  Cell c("c", 0, 0);
  c = cells(0.0);
  zorlibout << c;
  disp(TM("hi"));
  zorlibout << "  a" << " =" << endl;
  EXPECT_EQ(out.str(), "x = 5\nans = 6\nans = 2\nc = {}(0x0)\nhi\n  a =\n");
}

// fixtures/diagonal.m step by step: eye, diag of a vector, the scaled,
// negated and transposed forms and lu's P keep their heading; a sum, an
// element write and a full product drop it.
TEST_F(OutputTest, DiagonalAndPermutationMatrices) {
  Mat a("a", 0, 0), b("b", 0, 0), c("c", 0, 0), e("e", 0, 0), f("f", 0, 0), g("g", 0, 0);
  Mat x("x", 0, 0), L("L", 0, 0), U("U", 0, 0), P("P", 0, 0), h("h", 0, 0), k("k", 0, 0);
  Mat m("m", 0, 0), o("o", 0, 0), p("p", 0, 0), q("q", 0, 0);
  a = eye(2.0) * 2.0;
  zorlibout << a;
  b = -eye(2.0);
  zorlibout << b;
  c = diag((BR(1.5), 2.0));
  zorlibout << c;
  disp(eye(2.0));
  e = eye(1.0);
  zorlibout << e;
  f = eye(2.0, 3.0);
  zorlibout << f;
  g = eye(2.0) + 0.0;
  zorlibout << g;
  x = eye(2.0);
  x(1.0, 2.0) = 5.0;
  zorlibout << x;
  lu((BR(1.0), 2.0, semi, 3.0, 4.0), i_o, L, U, P);
  disp(P);
  h = ctranspose(eye(2.0));
  zorlibout << h;
  k = eye(2.0) / 4.0;
  zorlibout << k;
  m = 3.0 * eye(2.0);
  zorlibout << m;
  o = diag((BR(1.0), -2.0));
  zorlibout << o;
  p = eye(2.0) * (BR(1.0), 2.0, semi, 3.0, 4.0);
  zorlibout << p;
  q = diag((BR(1.0), 2.0), 1.0);
  zorlibout << q;
  std::ifstream in(std::string(FIXTURE_DIR) + "diagonal.out");
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(out.str(), want.str());
}

TEST_F(OutputTest, WhosLinesAlignLikeMs) {
  whos_line("a", false, 1, 3, "double");
  whos_line("cval", true, 1, 2, "double");
  EXPECT_EQ(out.str(),
            "         a           1x3                         24  double\n"
            "  c      cval        1x2                         32  double\n");
}

TEST_F(OutputTest, ErrorsFormatOnlyWithArguments) {
  EXPECT_EQ(error_of([] { error(TM("bad %d"), 5.0); }), "bad 5");
  EXPECT_EQ(error_of([] { error(TM("plain 50% %d")); }), "plain 50% %d");
  EXPECT_EQ(error_of([] { error("Usage"); }), "Usage");
}

TEST_F(OutputTest, SystemRunsTheShell) {
  EXPECT_EQ(show(system(TM("exit 3"))), "1x1: 3");
  EXPECT_EQ(show(system(TM("true && exit 0"))), "1x1: 0");
}

TEST_F(OutputTest, SaveAndLoadByName) {
  std::string path = testing::TempDir() + "zl_core_vars.mat";
  {
    Mat a("a", 0, 0);
    Cell c("c", 0, 0);
    a = (BR(1.0), 2.0, semi, 3.0, 4.0);
    c = (CL(TM("s")), 2.0);
    save(TM(path), &a, &c);
  }
  Mat a("a", 0, 0), other("other", 0, 0);
  Cell c("c", 0, 0);
  other = 7.0;
  load(TM(path), &c, &a, &other);   // other is not in the file: it stays
  EXPECT_EQ(show(a), "2x2: 1 3 2 4");
  EXPECT_EQ(show(c.br(1.0)), "1x1 s: 115");
  EXPECT_EQ(show(other), "1x1: 7");
  loadif(TM(path + ".missing"), &a);
  EXPECT_EQ(show(a), "2x2: 1 3 2 4");
  std::string plain = testing::TempDir() + "zl_core_a";
  save(plain.c_str(), &a);                   // the workspace forms name the file directly
  a = 0.0;
  loadif((plain + ".mat").c_str(), &a);      // missing: a stays
  loadif(plain.c_str(), &a);
  EXPECT_EQ(show(a), "2x2: 1 3 2 4");
  EXPECT_EQ(error_of([&] { load(TM("nofile"), &a); }), "load: unable to find file nofile");
  std::string text = testing::TempDir() + "zl_core_vars.txt";
  saveascii(TM(text), &a);
  Mat back("back", 0, 0);
  loadascii(TM(text), &back);
  EXPECT_EQ(show(back), "2x2: 1 3 2 4");
}

}  // namespace
