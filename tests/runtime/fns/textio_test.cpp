// Reading text, paths, dates and the surroundings against Octave: sscanf,
// textscan, fullfile, fileparts, datenum, datevec, datestr, weekday, getenv, system.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "fns_test.h"

using fns_test::show;
using fns_test::three;
using fns_test::two;

namespace {

// Fixture with no members of its own; the scanning, path, date and input tests all use
// rt_test::runtime_test as it stands.
class TextioTest : public rt_test::runtime_test {};

using fns_test::s;
// Builds a 1xN double row from a brace list; for example, row({2, INFINITY}) gives the [2 Inf]
// size argument of sscanf. An empty list gives a 1x0 row.
Mat row(std::initializer_list<double> v) {
  // Sizing the row first means the loop only assigns and never grows it.
  Mat x = zeros(1.0, double(v.size()));
  double k = 1;
  // k starts at 1 because x is indexed from 1, so the N values land in columns 1 through N.
  for (double d : v) x(k++) = d;
  return x;
}
// Stores the result of f in a Cell before showing it. This lets textscan calls, which need several
// arguments, sit in a table row as one expression beside the plain show(...) rows.
template <class F> std::string of_cell(F f) {
  Cell c = f();
  return show(c);
}

// The rows cover size arguments containing Inf, counts smaller and larger than the data, and
// literal text inside formats. They include %s and %c with and without sizes, empty and
// non-matching input, a float read with %d, and %*d skipping. Also covered are field widths, %i
// with hex and octal prefixes, %u with signs, %[^,] sets, and numeric input. Rows marked "3|" and
// "2|" collect extra outputs through three() and two(). The strread rows at the end keep \n as a
// real newline in the C++ literal, matching what sprintf produces in the Octave text.
const fns_test::row_t scan_rows[] = {
    R("1|sscanf('1 2 3 4', '%d')", show(sscanf(s("1 2 3 4"), s("%d")))),
    R("1|sscanf('1 2 3 4 5', '%d', [2 Inf])", show(sscanf(s("1 2 3 4 5"), s("%d"), row({2, INFINITY})))),
    R("1|sscanf('4 5 6 7', '%d', [3 2])", show(sscanf(s("4 5 6 7"), s("%d"), row({3, 2})))),
    R("1|sscanf('1 2', '%d', 5)", show(sscanf(s("1 2"), s("%d"), 5.0))),
    R("1|sscanf('1 2 3', '%d', 2)", show(sscanf(s("1 2 3"), s("%d"), 2.0))),
    R("1|sscanf('3.5,4.25', '%f,%f')", show(sscanf(s("3.5,4.25"), s("%f,%f")))),
    R("1|sscanf('x=12 y=3', 'x=%d y=%d')", show(sscanf(s("x=12 y=3"), s("x=%d y=%d")))),
    R("1|sscanf('hello world', '%s')", show(sscanf(s("hello world"), s("%s")))),
    R("1|sscanf('12abc', '%d%s')", show(sscanf(s("12abc"), s("%d%s")))),
    R("1|sscanf(' x', '%c')", show(sscanf(s(" x"), s("%c")))),
    R("1|sscanf('abcdef', '%c', [2 3])", show(sscanf(s("abcdef"), s("%c"), row({2, 3})))),
    R("1|sscanf('ab', '%c', [3 Inf])", show(sscanf(s("ab"), s("%c"), row({3, INFINITY})))),
    R("1|sscanf('ab cd ef gh', '%s', 3)", show(sscanf(s("ab cd ef gh"), s("%s"), 3.0))),
    R("1|sscanf('', '%d')", show(sscanf(s(""), s("%d")))),
    R("1|sscanf('', '%s')", show(sscanf(s(""), s("%s")))),
    R("1|sscanf('x', '%d', [2 3])", show(sscanf(s("x"), s("%d"), row({2, 3})))),
    R("1|sscanf('1.5 2', '%d')", show(sscanf(s("1.5 2"), s("%d")))),
    R("1|sscanf('1-2', '%d')", show(sscanf(s("1-2"), s("%d")))),
    R("1|sscanf('1,2,,3', '%d,')", show(sscanf(s("1,2,,3"), s("%d,")))),
    R("1|sscanf('3 4 5', '%*d %d')", show(sscanf(s("3 4 5"), s("%*d %d")))),
    R("1|sscanf('12345', '%3d')", show(sscanf(s("12345"), s("%3d")))),
    R("1|sscanf('NaN Inf -Inf -.5 1e2', '%f')", show(sscanf(s("NaN Inf -Inf -.5 1e2"), s("%f")))),
    R("1|sscanf('0x1F 017 9', '%i')", show(sscanf(s("0x1F 017 9"), s("%i")))),
    R("1|sscanf('ff', '%x')", show(sscanf(s("ff"), s("%x")))),
    R("1|sscanf('-7 +8', '%u')", show(sscanf(s("-7 +8"), s("%u")))),
    R("1|sscanf('a,b', '%[^,],%s')", show(sscanf(s("a,b"), s("%[^,],%s")))),
    R("1|sscanf('5 apples', '%d %s')", show(sscanf(s("5 apples"), s("%d %s")))),
    R("3|sscanf('1 x', '%d %d')", three([](Mat& a, Mat& b, Mat& c) { sscanf(s("1 x"), s("%d %d"), i_o, a, b, c); })),
    R("3|sscanf('1 2', '%d')", three([](Mat& a, Mat& b, Mat& c) { sscanf(s("1 2"), s("%d"), i_o, a, b, c); })),
    R("2|sscanf('1 2 3', '%d', [2 Inf])",
      two([](Mat& a, Mat& b) { sscanf(s("1 2 3"), s("%d"), row({2, INFINITY}), i_o, a, b); })),
    R("1|sscanf(3, '%d')", show(sscanf(3.0, s("%d")))),
    R("1|sscanf('1', '%d', [Inf 2])", show(sscanf(s("1"), s("%d"), row({INFINITY, 2})))),
    R("1|textscan('1 2 3 4 5 6', '%f %f')", of_cell([] { return textscan(s("1 2 3 4 5 6"), s("%f %f")); })),
    R("1|textscan('1;2;3', '%f', 'Delimiter', ';')",
      of_cell([] { return textscan(s("1;2;3"), s("%f"), (CL(s("Delimiter")), s(";"))); })),
    R("1|textscan('1,2,,4', '%f %f', 'Delimiter', ',')",
      of_cell([] { return textscan(s("1,2,,4"), s("%f %f"), (CL(s("Delimiter")), s(","))); })),
    R("1|textscan('a 1 b 2 c 3', '%s %f', 2)",
      of_cell([] { return textscan(s("a 1 b 2 c 3"), s("%s %f"), Cell(CL(2.0))); })),
    R("1|textscan(sprintf('h\\nx 1\\ny 2'), '%s %*f', 'HeaderLines', 1)",
      of_cell([] { return textscan(s("h\nx 1\ny 2"), s("%s %*f"), (CL(s("HeaderLines")), 1.0)); })),
    // strread: blanks part the words unless a %s column keeps them inside a
    // delimited field; %d columns are int32; a closing new line pads the
    // shorter columns of several outputs.
    R("1|strread('the quick  brown fox', '%s')", show(strread(s("the quick  brown fox"), s("%s"), Cell()))),
    R("1|strread('1, 2,,4', '%f', 'delimiter', ',')",
      show(strread(s("1, 2,,4"), s("%f"), (CL(s("delimiter")), s(","))))),
    R("1|strread('a b;c', '%s', 'delimiter', ';')", show(strread(s("a b;c"), s("%s"), (CL(s("delimiter")), s(";"))))),
    R("1|strread('1 2 3 4 5', '%d', 2)", show(strread(s("1 2 3 4 5"), s("%d"), Cell(CL(2.0))))),
    R("1|strread('')", show(strread(s("")))),
    R("3|strread(sprintf('a 1 2\\nb 3 x\\n'), '%s %f %d')",
      three([](Mat& a, Mat& b, Mat& c) { strread(s("a 1 2\nb 3 x\n"), s("%s %f %d"), Cell(), i_o, a, b, c); })),
    R("2|strread(sprintf('x 1\\ny\\n'), '%s %f')",
      two([](Mat& a, Mat& b) { strread(s("x 1\ny\n"), s("%s %f"), Cell(), i_o, a, b); })),
    R("2|strread('4 5 6 7')", two([](Mat& a, Mat& b) { strread(s("4 5 6 7"), i_o, a, b); })),
    R("2|strread('k = 1 j = 2', '%s = %f')", two([](Mat& a, Mat& b) { strread(s("k = 1 j = 2"), s("%s = %f"), Cell(), i_o, a, b); })),
};

// All scanning rows, sscanf, textscan and strread alike, run in this one test.
TEST_F(TextioTest, ScanningMatchesOctave) { fns_test::check_rows(scan_rows); }

// The rows cover doubled and missing separators, empty parts, a number or a cell as a part, and
// fileparts on a hidden file, a trailing slash and a dot in a directory name. The getenv row
// relies on that variable being unset. The system and unix rows run shell commands, so they need a
// shell with printf and tr on the path. The system row also checks that the exit status 2 comes
// back beside the output. The exist rows show how named builtins are reported.
const fns_test::row_t path_rows[] = {
    R("1|fullfile('a', 'b', 'c.txt')", show(fullfile((CL(s("a")), s("b"), s("c.txt"))))),
    R("1|fullfile('a/', '/b')", show(fullfile((CL(s("a/")), s("/b"))))),
    R("1|fullfile('', 'x')", show(fullfile((CL(s("")), s("x"))))),
    R("1|fullfile('a', '')", show(fullfile((CL(s("a")), s(""))))),
    R("1|fullfile('/', 'tmp')", show(fullfile((CL(s("/")), s("tmp"))))),
    R("1|fullfile('a', 'b/')", show(fullfile((CL(s("a")), s("b/"))))),
    R("1|fullfile('a', 3)", show(fullfile((CL(s("a")), 3.0)))),
    R("1|fullfile('d', {'x.m'; 'y.m'})", show(fullfile((CL(s("d")), Cell((CL(s("x.m")), semi, s("y.m"))))))),
    R("3|fileparts('/home/user/data.csv')",
      three([](Mat& a, Mat& b, Mat& c) { fileparts(s("/home/user/data.csv"), i_o, a, b, c); })),
    R("3|fileparts('data.tar.gz')", three([](Mat& a, Mat& b, Mat& c) { fileparts(s("data.tar.gz"), i_o, a, b, c); })),
    R("3|fileparts('dir/')", three([](Mat& a, Mat& b, Mat& c) { fileparts(s("dir/"), i_o, a, b, c); })),
    R("3|fileparts('.bashrc')", three([](Mat& a, Mat& b, Mat& c) { fileparts(s(".bashrc"), i_o, a, b, c); })),
    R("3|fileparts('a.b/c')", three([](Mat& a, Mat& b, Mat& c) { fileparts(s("a.b/c"), i_o, a, b, c); })),
    R("1|fileparts('/x')", show(fileparts(s("/x")))),
    R("1|fileparts(3)", show(fileparts(3.0))),
    R("1|isfile(3)", show(isfile(3.0))),
    R("1|getenv('ZV_NO_SUCH_VARIABLE')", show(getenv(s("ZV_NO_SUCH_VARIABLE")))),
    R("2|system('printf hi | tr h H; exit 2')",
      two([](Mat& a, Mat& b) { system(s("printf hi | tr h H; exit 2"), i_o, a, b); })),
    R("2|unix('printf abc')", two([](Mat& a, Mat& b) { unix(s("printf abc"), i_o, a, b); })),
    R("1|system(3)", show(system(3.0))),
    R("1|exist('fullfile')", show(exist(s("fullfile")))),
    R("1|exist('sscanf')", show(exist(s("sscanf")))),
    R("1|exist('rmdir')", show(exist(s("rmdir")))),
    R("1|exist('datestr')", show(exist(s("datestr")))),
};

// Paths, environment, shell and exist rows run as one test, separate from scanning and dates.
TEST_F(TextioTest, PathsAndSystemMatchOctave) { fns_test::check_rows(path_rows); }

// The one row marked "1x" goes through fns_test::exact instead of show; 12:30:45 is 45045/86400 of
// a day, so its datenum is not a round number. Other rows cover month 14 rolling into the next
// year, year -1, a 1:3 vector of months, and text dates with and without a format. They also test
// datestr formats given as text and as numbers, seconds of 59.9996 near a minute boundary, AM and
// PM, fractional seconds, quarters, a time below one day, and weekday with long names.
const fns_test::row_t date_rows[] = {
    R("1|datenum(2024, 3, 15)", show(datenum(2024.0, 3.0, 15.0))),
    R("1x|datenum([2024 3 15 12 30 45])", fns_test::exact(datenum(row({2024, 3, 15, 12, 30, 45})))),
    R("1|datenum([2020 1 1; 2021 6 30])", show(datenum((BR(2020.0), 1.0, 1.0, semi, 2021.0, 6.0, 30.0)))),
    R("1|datenum(2024, 14, 1)", show(datenum(2024.0, 14.0, 1.0))),
    R("1|datenum(2000, 1:3, 1)", show(datenum(2000.0, row({1, 2, 3}), 1.0))),
    R("1|datenum(-1, 12, 31)", show(datenum(-1.0, 12.0, 31.0))),
    R("1|datenum('2024-03-15', 'yyyy-mm-dd')", show(datenum(s("2024-03-15"), s("yyyy-mm-dd")))),
    R("1|datenum('15-Mar-2024 10:20:30')", show(datenum(s("15-Mar-2024 10:20:30")))),
    R("1|datenum(738960)", show(datenum(738960.0))),
    R("1|datevec(739326.5208449074)", show(datevec(739326.5208449074))),
    R("1|datevec(738960.75)", show(datevec(738960.75))),
    R("1|datevec([1 367.5])", show(datevec(row({1, 367.5})))),
    R("1|datevec('2024-03-15 10:20:30', 'yyyy-mm-dd HH:MM:SS')",
      show(datevec(s("2024-03-15 10:20:30"), s("yyyy-mm-dd HH:MM:SS")))),
    R("1|datevec('03/15/2024')", show(datevec(s("03/15/2024")))),
    R("1|datestr(739326.5)", show(datestr(739326.5))),
    R("1|datestr(739326)", show(datestr(739326.0))),
    R("1|datestr([739326; 739327.25])", show(datestr((BR(739326.0), semi, 739327.25)))),
    R("1|datestr([2024 3 15 12 30 45])", show(datestr(row({2024, 3, 15, 12, 30, 45})))),
    R("1|datestr([2024 3 15 12 30 59.9996])", show(datestr(row({2024, 3, 15, 12, 30, 59.9996})))),
    R("1|datestr(739326.5, 'yyyy-mm-dd HH:MM:SS')", show(datestr(739326.5, s("yyyy-mm-dd HH:MM:SS")))),
    R("1|datestr(739326.75, 'dd/mm/yy HH:MM PM')", show(datestr(739326.75, s("dd/mm/yy HH:MM PM")))),
    R("1|datestr(739326.01, 'dddd mmmm d m, HH:MM AM')", show(datestr(739326.01, s("dddd mmmm d m, HH:MM AM")))),
    R("1|datestr(739326.5, 'ddd mmm yyyy')", show(datestr(739326.5, s("ddd mmm yyyy")))),
    R("1|datestr(739326.123456, 'HH:MM:SS.FFF')", show(datestr(739326.123456, s("HH:MM:SS.FFF")))),
    R("1|datestr(739326, 'QQ-YYYY')", show(datestr(739326.0, s("QQ-YYYY")))),
    R("1|datestr(739326.5, 2)", show(datestr(739326.5, 2.0))),
    R("1|datestr(739326.5, 13)", show(datestr(739326.5, 13.0))),
    R("1|datestr(739326.5, 30)", show(datestr(739326.5, 30.0))),
    R("1|datestr(739326.5, 31)", show(datestr(739326.5, 31.0))),
    R("1|datestr(0.5, 'HH:MM')", show(datestr(0.5, s("HH:MM")))),
    R("2|weekday(739326)", two([](Mat& a, Mat& b) { weekday(739326.0, i_o, a, b); })),
    R("2|weekday([738960 738961], 'long')",
      two([](Mat& a, Mat& b) { weekday(row({738960, 738961}), s("long"), i_o, a, b); })),
};

// Date rows run in their own test so a calendar mismatch is reported apart from scanning and
// paths.
TEST_F(TextioTest, DatesMatchOctave) { fns_test::check_rows(date_rows); }

// input reads standard input: numbers and matrices as values, quoted text
// as text, an empty line as [], and text as it stands with "s".
TEST_F(TextioTest, InputReadsLinesOfStandardInput) {
  // The file holds five lines, one for each input call below: a matrix, an empty line, quoted
  // text, plain words read with "s", and a final number with no trailing newline.
  std::string path = testing::TempDir() + "zl_input.txt";
  std::ofstream(path) << "[1 2 3]\n\n'quoted'\nsome words\n7";
  // The old stdin pointer is kept so it can be put back after the file has been read.
  std::FILE* saved = stdin;
  stdin = std::fopen(path.c_str(), "r");
  std::ostringstream out;
  // initM gets out as the output stream, and the final check expects the prompts there, so this
  // call must come before the first input.
  initM(std::cin, out, std::cerr);
  EXPECT_EQ(show(input(s("a? "))), "double 1x3: 1 2 3");
  // The empty line yields a 0x0 double. Its prompt is empty, so nothing is added to out for this
  // call.
  EXPECT_EQ(show(input(s(""))), "double 0x0:");
  EXPECT_EQ(show(input(s("q? "))), "char 1x6: 'quoted'");
  // With "s" the line is returned as typed, so some words stays char text instead of being
  // evaluated.
  EXPECT_EQ(show(input(s("w? "), s("s"))), "char 1x10: 'some words'");
  EXPECT_EQ(show(input(s("n? "))), "double 1x1: 7");
  // stdin and the runtime streams are restored before the last EXPECT, so later tests in the same
  // process are back on the normal console even if the check fails.
  std::fclose(stdin);
  stdin = saved;
  initM(std::cin, std::cout, std::cerr);
  // The prompts are printed with no newline of their own, and the empty prompt adds nothing, so
  // the four prompts appear run together.
  EXPECT_EQ(out.str(), "a? q? w? n? ");
  // Removes the temporary file once the test has finished reading it.
  std::remove(path.c_str());
}

}  // namespace
