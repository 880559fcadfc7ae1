// Files, messages and time: file ids and their errors, error and warning texts.
#include <fstream>
#include <sstream>

#include "fns_test.h"

using fns_test::show;
using fns_test::two;

namespace {

class FilesTest : public rt_test::runtime_test {};

// Runs f only for its effect and answers "(nothing)", the recorded text for a call that gives no
// value. When f throws, check_rows replaces that with the error text, so the error(...) rows
// compare their messages.
template <class F> std::string returns_nothing(F f) {
  f();
  return "(nothing)";
}
using fns_test::s;

// Id 99 names no open file and '/no/such/dir' does not exist, so these rows check Octave's failure
// values and messages. The etime row crosses a year boundary: from 23:59:58.5 on the last day of
// 2023 to midnight is 1.5 seconds.
const fns_test::row_t file_rows[] = {
    R("1|fopen('/no/such/dir/f.txt', 'r')", show(fopen(s("/no/such/dir/f.txt"), s("r")))),
    R("2|fopen('/no/such/dir/f.txt')", two([](Mat& f, Mat& m) { fopen(s("/no/such/dir/f.txt"), s("r"), i_o, f, m); })),
    R("1|fopen('f.txt', 'q')", show(fopen(s("f.txt"), s("q")))),
    R("1|fclose(99)", show(fclose(99.0))),
    R("1|fgetl(99)", show(fgetl(99.0))),
    R("1|fgets(99)", show(fgets(99.0))),
    R("1|fprintf(99, 'x')", returns_nothing([] { fprintf((CL(99.0), s("x"))); })),
    R("1|error('x %d', 3)", returns_nothing([] { error((CL(s("x %d")), 3.0)); })),
    R("1|error('rate 50%')", returns_nothing([] { error(Cell(CL(s("rate 50%")))); })),
    R("1|error('Pkg:id', 'v=%d', 3)", returns_nothing([] { error((CL(s("Pkg:id")), s("v=%d"), 3.0)); })),
    R("1|error('%s and %s', 'a', 'b')", returns_nothing([] { error((CL(s("%s and %s")), s("a"), s("b"))); })),
    R("1|etime([2024 1 1 0 0 0], [2023 12 31 23 59 58.5])",
      show(etime((BR(2024.0), 1.0, 1.0, 0.0, 0.0, 0.0), (BR(2023.0), 12.0, 31.0, 23.0, 59.0, 58.5)))),
};

TEST_F(FilesTest, MatchOctave) { fns_test::check_rows(file_rows); }

// Warnings go to standard error as "warning: ..." lines; warning('off', 'all')
// silences them until warning('on', 'all').
TEST_F(FilesTest, WarningsGoToStandardError) {
  // cerr's buffer is swapped for err and put back before err is destroyed. Leaving it swapped
  // would leave cerr pointing at a dead buffer once the test returns.
  std::ostringstream err;
  std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
  warning((CL(s("low %d")), 5.0));
  // The first argument is taken as an identifier, so only "with id" is printed.
  warning((CL(s("Pkg:id")), s("with id")));
  warning((CL(s("off")), s("all")));
  // Between the off and on calls nothing is written, so "hidden" is absent from the expected text.
  warning(Cell(CL(s("hidden"))));
  warning((CL(s("on")), s("all")));
  warning(Cell(CL(s("shown"))));
  std::cerr.rdbuf(old);
  EXPECT_EQ(err.str(), "warning: low 5\nwarning: with id\nwarning: shown\n");
}

// fprintf to id 1 is standard output; a file opened for appending keeps its text.
TEST_F(FilesTest, FileIdsWriteAndAppend) {
  std::ostringstream out;
  // initM sends the runtime's output to out. The later initM call puts std::cout back before out
  // goes out of scope.
  initM(std::cin, out, std::cerr);
  fprintf((CL(1.0), s("%d-%s\n"), 7.0, s("x")));
  initM(std::cin, std::cout, std::cerr);
  EXPECT_EQ(out.str(), "7-x\n");
  std::string path = testing::TempDir() + "zl_fns_append.txt";
  Mat f = fopen(TM(path), s("w"));
  fprintf((CL(f), s("a\n")));
  fclose(f);
  f = fopen(TM(path), s("a"));
  // An opened file's id must be at least 3, above the ids of the standard streams.
  EXPECT_GE(double(f), 3.0);
  fprintf((CL(f), s("b")));
  fclose(f);
  f = fopen(TM(path), s("rt"));
  // fgets keeps the line's newline (1x2) and fgetl drops it. Once the file is used up, fgetl gives
  // -1.
  EXPECT_EQ(show(fgets(f)), "char 1x2: 'a\n'");
  EXPECT_EQ(show(fgetl(f)), "char 1x1: 'b'");
  EXPECT_EQ(show(fgetl(f)), "double 1x1: -1");
  fclose(f);
  std::remove(path.c_str());
}

// fixtures/printing.m as generated code writes it (stdout is replaced by 1).
TEST_F(FilesTest, PrintingBuiltinsMatchOctave) {
  std::ostringstream out;
  initM(std::cin, out, std::cerr);
  printf((CL(s("%d|%s\n")), 5.0, s("five")));
  printf(Cell(CL(s("no args\n"))));
  // The C++ literal holds a backslash and an n, not a newline, as the M source does.
  puts(s("as it stands\\n"));
  fputs(1.0, s("to stdout"));
  // sprintf turns the escape into a real newline, which fputs then writes unchanged.
  fputs(1.0, sprintf(Cell(CL(s("\n")))));
  fdisp(1.0, (BR(1.0), 2.0, semi, 3.0, 4.0));
  fdisp(1.0, Cell((CL(1.0), s("a"))));
  fprintf((CL(1.0), s("%5.2f\n"), pi()));
  // Four arguments meet a format with two conversions, so the format is used again for the last
  // two, giving two lines.
  fprintf((CL(s("%s-%d\n")), s("ab"), 3.0, s("cd"), 4.0));
  EXPECT_EQ(double(fflush(1.0)), 0.0);
  initM(std::cin, std::cout, std::cerr);
  std::ifstream in(FIXTURE_DIR "printing.out");
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(out.str(), want.str());
}

}  // namespace
