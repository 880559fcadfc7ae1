// End-to-end builtin programs written as generated calls, against Octave's expected.txt.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "fns_test.h"

namespace {

// Each test replays one program from tests/e2e/cases and compares everything it printed with that
// case's expected.txt, so the fixture routes the runtime's output into a string for the length of
// the test.
class ProgramsTest : public rt_test::runtime_test {
 protected:
  // Gathers all output written between SetUp and TearDown; googletest builds a new fixture object
  // for each test, so no test sees another's text.
  std::ostringstream out;
  void SetUp() override {
    runtime_test::SetUp();
    // Only the output stream is redirected; input and errors stay on the process streams.
    initM(std::cin, out, std::cerr);
  }
  void TearDown() override {
    // Points output back at std::cout before out is destroyed with the fixture, so nothing written
    // afterwards reaches a dead stream.
    initM(std::cin, std::cout, std::cerr);
    runtime_test::TearDown();
  }
  static std::string expected(const char* name) {
    // The path is built from ZV_SOURCE_DIR and so does not depend on the working directory; when
    // the file cannot be opened the string comes back empty and the test fails on the comparison
    // instead of throwing.
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/tests/e2e/cases/" + name + "/expected.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Operands 12 and 10 share only bit 8, so bitand gives 8, bitor 14, bitxor 6; shifting 1 left by 4
// gives 16 and 16 right by 2 gives 4.
TEST_F(ProgramsTest, BuiltinBitops) {
  disp(bitand_(12.0, 10.0));
  disp(bitor_(12.0, 10.0));
  disp(bitxor(12.0, 10.0));
  disp(bitshift(1.0, 4.0));
  disp(bitshift(16.0, -2.0));
  EXPECT_EQ(out.str(), expected("builtin_bitops"));
}

TEST_F(ProgramsTest, BuiltinConstants) {
  // Named, empty variables are declared first and then assigned, the way the generated calls are
  // written.
  Mat z("z", 0, 0), w("w", 0, 0);
  disp(pi());
  disp(eps());
  disp(Inf());
  disp(-inf());
  disp(NaN());
  disp(nan());
  disp(realmax());
  disp(realmin());
  disp(true_());
  disp(false_());
  // Both i() and j() are the imaginary unit; w checks that a real scalar times j() gives 2i.
  z = i(); zorlibout << z;
  w = 2.0 * j(); zorlibout << w;
  EXPECT_EQ(out.str(), expected("builtin_constants"));
}

TEST_F(ProgramsTest, BuiltinConstructors) {
  // m is used for magic because i and j are already taken by the imaginary-unit functions.
  Mat a("a", 0, 0), b("b", 0, 0), c("c", 0, 0), d("d", 0, 0), e("e", 0, 0), f("f", 0, 0), g("g", 0, 0),
      h("h", 0, 0), m("m", 0, 0), X("X", 0, 0), Y("Y", 0, 0), k("k", 0, 0), l("l", 0, 0), n("n", 0, 0);
  a = zeros(2.0, 3.0); zorlibout << a;
  b = ones(2.0); zorlibout << b;
  c = eye(3.0); zorlibout << c;
  d = linspace(0.0, 1.0, 5.0); zorlibout << d;
  e = repmat((BR(1.0), 2.0), 2.0, 2.0); zorlibout << e;
  // colon(1, 1, 6) is start, step, end, giving 1..6; reshape fills the 3x2 result column by
  // column, so it is [1 4; 2 5; 3 6].
  f = reshape(colon(1.0, 1.0, 6.0), 3.0, 2.0); zorlibout << f;
  g = diag((BR(1.0), 2.0, 3.0)); zorlibout << g;
  // diag of a 2x2 matrix takes its diagonal, [1; 4], and ctranspose turns that column into a row.
  h = ctranspose(diag((BR(1.0), 2.0, semi, 3.0, 4.0))); zorlibout << h;
  m = magic(3.0); zorlibout << m;
  // meshgrid with outputs X and Y: x has 3 values and y 2, so both come out 2x3, X repeating 1:3
  // down the rows and Y repeating 1:2 across the columns.
  meshgrid(colon(1.0, 1.0, 3.0), colon(1.0, 1.0, 2.0), i_o, X, Y); zorlibout << X; zorlibout << Y;
  // cat takes its dimension first and the arrays as one list; dimension 1 stacks the two rows into
  // a 2x2.
  k = cat(1.0, (CL((BR(1.0), 2.0)), (BR(3.0), 4.0))); zorlibout << k;
  l = horzcat((CL((BR(1.0), semi, 2.0)), (BR(3.0), semi, 4.0))); zorlibout << l;
  n = vertcat((CL((BR(1.0), 2.0)), (BR(3.0), 4.0))); zorlibout << n;
  EXPECT_EQ(out.str(), expected("builtin_constructors"));
}

TEST_F(ProgramsTest, BuiltinConversions) {
  Mat x("x", 0, 0);
  disp(str2num(TM("3 + 4")));
  disp(str2double(TM("2.5")));
  disp(dec2bin(10.0));
  disp(bin2dec(TM("1010")));
  disp(dec2hex(255.0));
  disp(hex2dec(TM("FF")));
  disp(int2str((BR(1.2), 3.7)));
  x = num2str((BR(1.5), 2.25, semi, 3.0, 4.0)); zorlibout << x;
  disp(mat2str((BR(true_()), false_())));
  disp(mat2str(nop_M));
  disp(char_((CL((BR(104.0), 105.0)))));
  EXPECT_EQ(out.str(), expected("builtin_conversions"));
}

TEST_F(ProgramsTest, BuiltinFiles) {
  Mat fid("fid", 0, 0), a("a", 0, 0), b("b", 0, 0);
  // The scratch file lives in googletest's temporary directory and is removed before the
  // comparison.
  std::string path = testing::TempDir() + "zl_fns_lines.txt";
  fid = fopen(TM(path), TM("w"));
  // The format string comes after the file id in the same argument list, so the writes go to the
  // file rather than to out.
  fprintf((CL(fid), TM("first line\n")));
  fprintf((CL(fid), TM("second %d\n"), 2.0));
  fclose(fid);
  fid = fopen(TM(path), TM("r"));
  // fgetl returns the first line without its newline while fgets returns the second with it; the
  // third read hits end of file.
  a = fgetl(fid);
  b = fgets(fid);
  // The end-of-file result is checked on its own with rt_test::show, since it is not part of the
  // printed program output.
  EXPECT_EQ(rt_test::show(fgetl(fid)), "1x1: -1");
  fclose(fid);
  disp(a);
  // b already ends in a newline, so it is printed through %s rather than disp; its length counts
  // that newline: "second 2" plus the newline is 9.
  fprintf((CL(TM("%s")), b));
  disp(length(b));
  std::remove(path.c_str());
  EXPECT_EQ(out.str(), expected("builtin_files"));
}

TEST_F(ProgramsTest, BuiltinLinearAlgebra) {
  Mat A("A", 0, 0), b("b", 0, 0), x("x", 0, 0), e("e", 0, 0), s("s", 0, 0), B("B", 0, 0), C("C", 0, 0);
  // A = [4 -2; 1 1]: det is 4*1 - (-2)*1 = 6, trace is 5, and both rows are independent, so rank
  // is 2.
  A = (BR(4.0), -2.0, semi, 1.0, 1.0);
  disp(det(A));
  disp(inv(A));
  disp(trace(A));
  disp(rank(A));
  b = (BR(2.0), semi, 3.0);
  // Solves A*x = b: 4x - 2y = 2 and x + y = 3 give y = 5/3 and x = 4/3.
  x = mldivide(A, b); zorlibout << x;
  disp(norm((BR(3.0), 4.0)));
  disp(dot((BR(1.0), 2.0, 3.0), (BR(4.0), 5.0, 6.0)));
  disp(cross((BR(1.0), 0.0, 0.0), (BR(0.0), 1.0, 0.0)));
  e = eig((BR(2.0), 0.0, semi, 0.0, 3.0)); zorlibout << e;
  s = svd((BR(3.0), 0.0, semi, 0.0, 4.0)); zorlibout << s;
  // A times its conjugate transpose is symmetric: [20 2; 2 2].
  B = A * ctranspose(A); zorlibout << B;
  C = times(A, 2.0); zorlibout << C;
  EXPECT_EQ(out.str(), expected("builtin_linear_algebra"));
}

TEST_F(ProgramsTest, BuiltinFactorizations) {
  // R_ is used because R is the row macro of the tables, which would take R( as its own call.
  Mat A("A", 0, 0), R_("R", 0, 0), L("L", 0, 0), U("U", 0, 0), P("P", 0, 0), Q("Q", 0, 0),
      R2("R2", 0, 0), p("p", 0, 0);
  // A is symmetric positive definite, so chol succeeds with the upper factor [2 6 -8; 0 1 5; 0 0
  // 3], whose transpose times itself gives back A.
  A = (BR(4.0), 12.0, -16.0, semi, 12.0, 37.0, -43.0, semi, -16.0, -43.0, 98.0);
  R_ = chol(A); zorlibout << R_;
  lu((BR(1.0), 2.0, semi, 3.0, 4.0), i_o, L, U, P); zorlibout << L; zorlibout << U; zorlibout << P;
  qr((BR(3.0), 0.0, semi, 4.0, 5.0), i_o, Q, R2);
  // Q*R2 should give back the input; rounding to three decimals and taking abs removes last-bit
  // differences and any negative zeros, so the printed text stays stable.
  disp(abs(round(Q * R2 * 1000.0) / 1000.0));
  // [1 2; 2 4] has rank one, so inv cannot invert it while pinv still returns a result.
  p = pinv((BR(1.0), 2.0, semi, 2.0, 4.0)); zorlibout << p;
  EXPECT_EQ(out.str(), expected("builtin_factorizations"));
}

TEST_F(ProgramsTest, BuiltinNumberTheory) {
  disp(gamma(Mat(5.0)));
  disp(factorial(6.0));
  disp(nchoosek(5.0, 2.0));
  disp(gcd(12.0, 18.0));
  disp(lcm(4.0, 6.0));
  disp(primes(30.0));
  disp(isprime((BR(2.0), 4.0, 7.0, 9.0, 11.0)));
  disp(isnan((BR(1.0), NaN(), 3.0)));
  disp(isinf((BR(1.0), Inf(), -Inf())));
  disp(isfinite((BR(1.0), NaN(), Inf())));
  EXPECT_EQ(out.str(), expected("builtin_number_theory"));
}

// p is x^2 - 3x + 2 with roots 1 and 2; polyval at 0..3 gives 2 0 0 2, and conv of (x + 1) and (x
// - 1) gives x^2 - 1.
TEST_F(ProgramsTest, BuiltinPolynomials) {
  Mat p("p", 0, 0), r("r", 0, 0), c("c", 0, 0), f("f", 0, 0), y("y", 0, 0), t("t", 0, 0), v("v", 0, 0);
  p = (BR(1.0), -3.0, 2.0);
  disp(polyval(p, (BR(0.0), 1.0, 2.0, 3.0)));
  r = roots(p); zorlibout << r;
  c = conv((BR(1.0), 1.0), (BR(1.0), -1.0)); zorlibout << c;
  // The points lie exactly on 2x + 1, so a degree-one fit has slope 2 and intercept 1.
  f = polyfit((BR(0.0), 1.0, 2.0), (BR(1.0), 3.0, 5.0), 1.0); zorlibout << f;
  // With denominator [1 -0.5] each output is the input plus half the previous output: 1, 1.5,
  // 1.75.
  y = filter(1.0, (BR(1.0), -0.5), (BR(1.0), 1.0, 1.0)); zorlibout << y;
  // Unit spacing by default: (1 + 2)/2 + (2 + 3)/2 = 4; interp1 then gives 15 and 25 halfway
  // between the samples.
  t = trapz((BR(1.0), 2.0, 3.0)); zorlibout << t;
  v = interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), (BR(1.5), 2.5)); zorlibout << v;
  EXPECT_EQ(out.str(), expected("builtin_polynomials"));
}

TEST_F(ProgramsTest, BuiltinReductions) {
  Mat m("m", 0, 0), v("v", 0, 0), k("k", 0, 0);
  m = (BR(3.0), 1.0, 4.0, semi, 1.0, 5.0, 9.0, semi, 2.0, 6.0, 5.0);
  disp(sum(m));
  disp(sum(m, 2.0));
  disp(sum(sum(m)));
  disp(prod((BR(1.0), 2.0, 3.0, 4.0)));
  disp(cumsum((BR(1.0), 2.0, 3.0, 4.0)));
  disp(cumprod((BR(1.0), 2.0, 3.0, 4.0)));
  disp(max(m));
  disp(min(m));
  // The empty nop_M second argument makes max reduce along the dimension in the third argument,
  // here along each row.
  disp(max(m, nop_M, 2.0));
  // With two outputs max gives the value 9 and the index of its first occurrence, 2, although 9
  // also appears at position 4.
  max((BR(4.0), 9.0, 2.0, 9.0), i_o, v, k);
  fprintf((CL(TM("%d %d\n")), v, k));
  disp(max((BR(1.0), 5.0, 3.0), (BR(4.0), 2.0, 6.0)));
  disp(max(3.0, (BR(1.0), 5.0)));
  disp(mean((BR(1.0), 2.0, 3.0, 4.0)));
  disp(median((BR(3.0), 1.0, 4.0, 1.0, 5.0)));
  // The data have mean 5 and squared deviations summing to 32; with the n - 1 divisor std is
  // sqrt(32/7), about 2.138.
  disp(std_((BR(2.0), 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0)));
  disp(var((BR(1.0), 2.0, 3.0, 4.0)));
  disp(any((BR(0.0), 0.0, 1.0)));
  disp(all((BR(1.0), 1.0, 0.0)));
  disp(mean(m));
  EXPECT_EQ(out.str(), expected("builtin_reductions"));
}

TEST_F(ProgramsTest, BuiltinSizeQueries) {
  Mat m("m", 0, 0), r("r", 0, 0), c("c", 0, 0);
  m = zeros(3.0, 4.0);
  disp(size(m));
  // Two outputs after i_o split [3 4] into r and c.
  size(m, i_o, r, c);
  fprintf((CL(TM("%d %d\n")), r, c));
  disp(size(m, 2.0));
  // length is the largest dimension, 4, while numel is 12.
  disp(length(m));
  disp(numel(m));
  disp(ndims(m));
  disp(isempty(nop_M));
  disp(isempty(m));
  disp(isscalar(5.0));
  disp(isvector((BR(1.0), 2.0, 3.0)));
  disp(isrow((BR(1.0), 2.0, 3.0)));
  disp(iscolumn((BR(1.0), semi, 2.0)));
  disp(isnumeric(5.0));
  disp(ischar(TM("a")));
  disp(iscell(cells(0.0)));
  disp(islogical(true_()));
  disp(isreal(1.0 + 2.0 * i()));
  disp(isequal((BR(1.0), 2.0), (BR(1.0), 2.0)));
  disp(isequal(TM("a"), TM("b")));
  EXPECT_EQ(out.str(), expected("builtin_size_queries"));
}

TEST_F(ProgramsTest, BuiltinSortFind) {
  // i_ keeps the imaginary-unit function i() reachable.
  Mat v("v", 0, 0), s("s", 0, 0), i_("i", 0, 0), r("r", 0, 0), c("c", 0, 0);
  v = (BR(3.0), 1.0, 4.0, 1.0, 5.0, 9.0, 2.0, 6.0);
  disp(sort(v));
  disp(sort(v, TM("descend")));
  // With two outputs sort also returns the permutation; equal values keep their original order, so
  // the two 1s come from positions 2 and 4 in that order.
  sort(v, i_o, s, i_);
  disp(i_);
  disp(find(v > 3.0));
  // The second argument limits find to the first nonzero, index 3.
  disp(find((BR(0.0), 0.0, 1.0, 0.0, 1.0), 1.0));
  // With two outputs find gives subscripts in column-major order: (2, 1) before (1, 2).
  find((BR(0.0), 1.0, semi, 1.0, 0.0), i_o, r, c);
  disp((BR(r), c));
  disp(unique((BR(3.0), 1.0, 2.0, 3.0, 1.0)));
  disp(diff((BR(1.0), 4.0, 9.0, 16.0)));
  disp(fliplr((BR(1.0), 2.0, 3.0)));
  disp(ctranspose(flipud((BR(1.0), semi, 2.0))));
  disp(rot90((BR(1.0), 2.0, semi, 3.0, 4.0)));
  disp(triu(magic(3.0)));
  disp(tril(magic(3.0)));
  disp(kron((BR(1.0), 2.0), (BR(1.0), semi, 1.0)));
  EXPECT_EQ(out.str(), expected("builtin_sort_find"));
}

TEST_F(ProgramsTest, BuiltinStrings) {
  Mat s("s", 0, 0), t("t", 0, 0), r("r", 0, 0);
  // Two leading and two trailing spaces: the brackets show strtrim removing both sides and deblank
  // only the trailing ones.
  s = TM("  Hello World  ");
  disp((BR(TM("[")), strtrim(s), TM("]")));
  disp((BR(TM("[")), deblank(s), TM("]")));
  disp(upper(TM("abc")));
  disp(lower(TM("ABC")));
  disp(strrep(TM("hello world"), TM("o"), TM("0")));
  disp(strcmp(TM("a"), TM("a")));
  disp(strcmpi(TM("ABC"), TM("abc")));
  disp(strncmp(TM("abcdef"), TM("abcxyz"), 3.0));
  disp(strncmpi(TM("ABcd"), TM("abCD"), 4.0));
  disp(findstr(TM("abcabc"), TM("bc")));
  disp(strfind(TM("abcabc"), TM("ca")));
  // strtok with two outputs: t gets "first" and r the rest, which keeps its leading space.
  strtok(TM("first second third"), i_o, t, r);
  disp(t);
  disp(r);
  disp((BR(TM("[")), blanks(3.0), TM("]")));
  disp(strvcat((CL(TM("a")), TM("bcd"))));
  disp(char_((CL(72.0), 105.0)));
  disp(double_(TM("AZ")));
  disp(isspace(TM("a b")));
  disp(isletter(TM("a1b")));
  disp(isdigit(TM("a1b2")));
  EXPECT_EQ(out.str(), expected("builtin_strings"));
}

TEST_F(ProgramsTest, BuiltinTiming) {
  Mat t("t", 0, 0), s("s", 0, 0), k("k", 0, 0), e("e", 0, 0), c("c", 0, 0);
  // Only values that cannot vary from run to run are printed: e >= 0, the six-element clock, etime
  // of a clock with itself, which is 0, and cputime >= 0.
  t = tic();
  s = 0.0;
  // The loop mirrors a for over 1:1000 with k kept as a Mat, so s ends at 500500 but is never
  // printed.
  for (k = 1.0; k.r <= 1000.0; k.r += 1.0) s = s + k;
  e = toc(t);
  disp(e >= 0.0);
  c = clock_();
  disp(length(c));
  disp(etime(c, c));
  disp(cputime() >= 0.0);
  EXPECT_EQ(out.str(), expected("builtin_timing"));
}

TEST_F(ProgramsTest, PrintfFormatting) {
  Mat s("s", 0, 0);
  fprintf((CL(TM("%d %s\n")), 5.0, TM("five")));
  fprintf((CL(TM("%5.2f|%-6d|%e\n")), pi(), 42.0, 12345.678));
  fprintf((CL(TM("%g %g\n")), (BR(1.0), 2.0, 3.0)));
  fprintf((CL(TM("\n"))));
  fprintf((CL(TM("%d\n")), 2.5));
  // sprintf reuses the template for each element, giving "007-008-009-".
  s = sprintf((CL(TM("%03d-")), (BR(7.0), 8.0, 9.0)));
  disp(s);
  disp(sprintf((CL(TM("%x %o %c")), 255.0, 8.0, 65.0)));
  disp(num2str(pi()));
  disp(num2str(7.0));
  disp(num2str((BR(1.0), 2.0, 3.0)));
  disp(num2str(3.14159, 8.0));
  disp(mat2str((BR(1.5), 2.0, semi, -3.0, 4.0)));
  disp(int2str(2.7));
  EXPECT_EQ(out.str(), expected("printf_formatting"));
}

TEST_F(ProgramsTest, StringBuilding) {
  // out_ stands for the program's variable out, which a plain out would confuse with the fixture's
  // stream.
  Mat s("s", 0, 0), k("k", 0, 0), n("n", 0, 0), out_("out", 0, 0);
  Cell words("words", 0, 0);
  s = TM("");
  // Appends "k," for k = 1..5, giving "1,2,3,4,5,"; the next line indexes 1 to numel - 1 to drop
  // the last comma, leaving 9 characters.
  for (k = 1.0; k.r <= 5.0; k.r += 1.0) s = (BR(s), sprintf((CL(TM("%d,")), k)));
  s = s(colon(1.0, 1.0, numel(s) - 1.0)); zorlibout << s;
  n = numel(s); zorlibout << n;
  words = (CL(TM("alpha")), TM("beta"), TM("gamma"));
  out_ = TM("");
  // The bound casts numel to double so it can be compared with k's field; the loop joins the
  // upper-cased words into one char row.
  for (k = 1.0; k.r <= double(numel(words)); k.r += 1.0) out_ = (BR(out_), upper(words.br(k)(1.0)));
  disp(out_);
  EXPECT_EQ(out.str(), expected("string_building"));
}

}  // namespace
