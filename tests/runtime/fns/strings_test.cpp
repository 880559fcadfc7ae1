// String builtins and conversions between numbers and text against Octave.
#include "fns_test.h"

using fns_test::show;

namespace {

// An empty fixture with no members of its own, so each test here runs with only what
// rt_test::runtime_test provides.
class StringsTest : public rt_test::runtime_test {};

// Shorthand for a text value, kept short so each C++ expression in the table lines up with the
// Octave text quoted beside it.
Mat s(const char* t) { return TM(t); }
// The 1x2 text cell used as the {'a', 'b'} argument of the strcmp and strcmpi rows. Each call
// builds a new value, so rows never share one cell.
Cell ab() { return (CL(TM("a")), TM("b")); }
// Builds the 2x4 char matrix ['  a '; ' bb '] for the strtrim row. Both lines are four characters
// wide because rows of a char matrix must have equal widths. Their leading and trailing blanks
// differ, so trimming has to handle each line on its own terms.
Mat two_rows() { return (BR(TM("  a ")), semi, TM(" bb ")); }

// Runs f on two fresh outputs and joins their shown forms with " ; ". This gives the single
// expected string for a row marked "2|". For strtok('a,b', ',') the result is the shown token,
// then " ; ", then the shown remainder. Outputs that f leaves unset are shown as
// default-constructed Mat values.
template <class F> std::string two(F f) {
  Mat a, b;
  f(a, b);
  return show(a) + " ; " + show(b);
}

// Each row pairs an Octave call, written as text after its output count, with the shown result of
// the same call made through the runtime. The rows cover empty operands, numbers passed to text
// functions, and cells on either side of a comparison. They also cover overlapping matches such as
// strrep('aaa', 'aa', 'b') and strfind('aaaa', 'aa'), all-blank input, strncmp with n past the
// string length, non-integer input to dec2bin, and invalid digits in bin2dec and hex2dec.
// Multi-output strtok rows go through two() rather than show.
const fns_test::row_t string_rows[] = {
    R("1|strcat('a ', 'b ', 'c')", show(strcat((CL(s("a ")), s("b "), s("c"))))),
    R("1|strcat('x', 'y', 'z')", show(strcat((CL(s("x")), s("y"), s("z"))))),
    R("1|strcat(['a '; 'bc'], 'd')", show(strcat((CL((BR(s("a ")), semi, s("bc"))), s("d"))))),
    R("1|strcat('a', '')", show(strcat((CL(s("a")), s(""))))),
    R("1|strvcat('a', 'bcd')", show(strvcat((CL(s("a")), s("bcd"))))),
    R("1|strvcat('a', '', 'bcd')", show(strvcat((CL(s("a")), s(""), s("bcd"))))),
    R("1|char('a', '', 'bcd')", show(char_((CL(s("a")), s(""), s("bcd"))))),
    R("1|char(72, 105)", show(char_((CL(72.0), 105.0)))),
    R("1|char({'ab', 'c'})", show(char_(Cell((CL(s("ab")), s("c")))))),
    R("1|strcmp('a', 'a')", show(strcmp(s("a"), s("a")))),
    R("1|strcmp('a', 'ab')", show(strcmp(s("a"), s("ab")))),
    R("1|strcmp('a', 97)", show(strcmp(s("a"), 97.0))),
    R("1|strcmp({'a', 'b'}, 'a')", show(strcmp(ab(), s("a")))),
    R("1|strcmp('b', {'a', 'b'})", show(strcmp(s("b"), ab()))),
    R("1|strcmp({'a', 'b'}, {'a', 'c'})", show(strcmp(ab(), Cell((CL(s("a")), s("c")))))),
    R("1|strcmpi('ABC', 'abc')", show(strcmpi(s("ABC"), s("abc")))),
    R("1|strcmpi({'A', 'b'}, 'a')", show(strcmpi(ab(), s("A")))),
    R("1|strncmp('abcdef', 'abcxyz', 3)", show(strncmp(s("abcdef"), s("abcxyz"), 3.0))),
    R("1|strncmp('abcdef', 'abcxyz', 4)", show(strncmp(s("abcdef"), s("abcxyz"), 4.0))),
    R("1|strncmp('ab', 'ab', 3)", show(strncmp(s("ab"), s("ab"), 3.0))),
    R("1|strncmp({'abc', 'abd', 'x'}, 'ab', 2)", show(strncmp(Cell((CL(s("abc")), s("abd"), s("x"))), s("ab"), 2.0))),
    R("1|strncmpi('ABcd', 'abCD', 4)", show(strncmpi(s("ABcd"), s("abCD"), 4.0))),
    R("1|upper('abc1')", show(upper(s("abc1")))),
    R("1|upper(5)", show(upper(5.0))),
    R("1|lower({'AB', 'Cd'})", show(lower(Cell((CL(s("AB")), s("Cd")))))),
    R("1|strrep('hello world', 'o', '0')", show(strrep(s("hello world"), s("o"), s("0")))),
    R("1|strrep('aaa', 'aa', 'b')", show(strrep(s("aaa"), s("aa"), s("b")))),
    R("1|strrep('abc', 'x', 'y')", show(strrep(s("abc"), s("x"), s("y")))),
    R("1|strrep('abc', 'b', '')", show(strrep(s("abc"), s("b"), s("")))),
    R("1|strrep({'ab', 'bb'}, 'b', 'c')", show(strrep(Cell((CL(s("ab")), s("bb"))), s("b"), s("c")))),
    R("1|strtrim('  Hello World  ')", show(strtrim(s("  Hello World  ")))),
    R("1|strtrim(['  a '; ' bb '])", show(strtrim(two_rows()))),
    R("1|strtrim('   ')", show(strtrim(s("   ")))),
    R("1|strtrim(5)", show(strtrim(5.0))),
    R("1|strtrim({' a', 'b '})", show(strtrim(Cell((CL(s(" a")), s("b ")))))),
    R("1|deblank('  Hello World  ')", show(deblank(s("  Hello World  ")))),
    R("1|deblank('')", show(deblank(s("")))),
    R("1|blanks(3)", show(blanks(3.0))),
    R("1|blanks(0)", show(blanks(0.0))),
    R("1|findstr('abcabc', 'bc')", show(findstr(s("abcabc"), s("bc")))),
    R("1|findstr('bc', 'abcabc')", show(findstr(s("bc"), s("abcabc")))),
    R("1|findstr('abc', 'x')", show(findstr(s("abc"), s("x")))),
    R("1|strfind('abcabc', 'ca')", show(strfind(s("abcabc"), s("ca")))),
    R("1|strfind('aaaa', 'aa')", show(strfind(s("aaaa"), s("aa")))),
    R("1|strfind('abc', 'x')", show(strfind(s("abc"), s("x")))),
    R("2|strtok('first second third')", two([](Mat& t, Mat& r) { strtok(s("first second third"), i_o, t, r); })),
    R("2|strtok('  first second')", two([](Mat& t, Mat& r) { strtok(s("  first second"), i_o, t, r); })),
    R("2|strtok('a,b', ',')", two([](Mat& t, Mat& r) { strtok(s("a,b"), s(","), i_o, t, r); })),
    R("2|strtok('word')", two([](Mat& t, Mat& r) { strtok(s("word"), i_o, t, r); })),
    R("1|strtok('  ')", show(strtok(s("  ")))),
    R("1|isspace('a b')", show(isspace(s("a b")))),
    R("1|isspace(32)", show(isspace(32.0))),
    R("1|isletter('a1b')", show(isletter(s("a1b")))),
    R("1|isdigit('a1b2')", show(isdigit(s("a1b2")))),
    R("1|num2str(pi)", show(num2str(pi()))),
    R("1|num2str([1.5 2.25; 3 4])", show(num2str((BR(1.5), 2.25, semi, 3.0, 4.0)))),
    R("1|num2str(3.14159, 8)", show(num2str(3.14159, 8.0))),
    R("1|num2str(7, '%5.1f')", show(num2str(7.0, s("%5.1f")))),
    R("1|int2str([1.2 3.7])", show(int2str((BR(1.2), 3.7)))),
    R("1|mat2str([1.5 2; -3 4])", show(mat2str((BR(1.5), 2.0, semi, -3.0, 4.0)))),
    R("1|mat2str(pi, 4)", show(mat2str(pi(), 4.0))),
    R("1|mat2str([true false])", show(mat2str((BR(true_()), false_())))),
    R("1|sprintf('%d,', [1 2 3])", show(sprintf((CL(s("%d,")), (BR(1.0), 2.0, 3.0))))),
    R("1|sprintf('%s=%g', 'x', 2.5)", show(sprintf((CL(s("%s=%g")), s("x"), 2.5)))),
    R("1|sprintf('abc')", show(sprintf(Cell(CL(s("abc")))))),
    R("1|sprintf('%d', [])", show(sprintf((CL(s("%d")), Mat(nop_M))))),
    R("1|sprintf(5)", show(sprintf(Cell(CL(5.0))))),
    R("1|str2num('3 + 4')", show(str2num(s("3 + 4")))),
    R("1|str2num('[1 2; 3 4]')", show(str2num(s("[1 2; 3 4]")))),
    R("1|str2num('1 -2')", show(str2num(s("1 -2")))),
    R("1|str2num('1 - 2')", show(str2num(s("1 - 2")))),
    R("1|str2num('2^3*2, -pi/2')", show(str2num(s("2^3*2, -pi/2")))),
    R("1|str2num('(1+2)*3')", show(str2num(s("(1+2)*3")))),
    R("1|str2num('3+4i')", show(str2num(s("3+4i")))),
    R("1|str2num('1e3 .5')", show(str2num(s("1e3 .5")))),
    R("1|str2num('Inf NaN')", show(str2num(s("Inf NaN")))),
    R("1|str2num('abc')", show(str2num(s("abc")))),
    R("1|str2num('1 2; 3')", show(str2num(s("1 2; 3")))),
    R("1|str2double('2.5')", show(str2double(s("2.5")))),
    R("1|str2double(' -1e3 ')", show(str2double(s(" -1e3 ")))),
    R("1|str2double('1+2i')", show(str2double(s("1+2i")))),
    R("1|str2double('1 - 2.5i')", show(str2double(s("1 - 2.5i")))),
    R("1|str2double('i')", show(str2double(s("i")))),
    R("1|str2double('-Inf')", show(str2double(s("-Inf")))),
    R("1|str2double('abc')", show(str2double(s("abc")))),
    R("1|str2double('1 2')", show(str2double(s("1 2")))),
    R("1|str2double(5)", show(str2double(5.0))),
    R("1|str2double('')", show(str2double(s("")))),
    R("1|str2double({'1', 'x'; '2e1', '.5'})", show(str2double(Cell((CL(s("1")), s("x"), semi, s("2e1"), s(".5")))))),
    R("1|dec2bin(10)", show(dec2bin(10.0))),
    R("1|dec2bin(0)", show(dec2bin(0.0))),
    R("1|dec2bin(5, 8)", show(dec2bin(5.0, 8.0))),
    R("1|dec2bin([1 10])", show(dec2bin((BR(1.0), 10.0)))),
    R("1|dec2bin(2.5)", show(dec2bin(2.5))),
    R("1|bin2dec('1010')", show(bin2dec(s("1010")))),
    R("1|bin2dec('10 1')", show(bin2dec(s("10 1")))),
    R("1|bin2dec('102')", show(bin2dec(s("102")))),
    R("1|bin2dec(['01'; '11'])", show(bin2dec((BR(s("01")), semi, s("11"))))),
    R("1|dec2hex(255)", show(dec2hex(255.0))),
    R("1|dec2hex(10, 4)", show(dec2hex(10.0, 4.0))),
    R("1|hex2dec('FF')", show(hex2dec(s("FF")))),
    R("1|hex2dec('ff')", show(hex2dec(s("ff")))),
    R("1|hex2dec('fg')", show(hex2dec(s("fg")))),
};

// All rows run inside this one test through fns_test::check_rows. To add a case, append a row to
// string_rows rather than writing a new TEST_F.
TEST_F(StringsTest, MatchOctave) { fns_test::check_rows(string_rows); }

}  // namespace
