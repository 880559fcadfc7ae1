// The text forms real code uses beyond the basic string builtins, against
// Octave: delimiters of strsplit and strjoin, cell forms of the comparisons
// and conversions, bases, cellstr, char padding and validatestring.
#include "fns_test.h"

using fns_test::show;

namespace {

// Fixture with no members of its own; the text test uses only rt_test::runtime_test.
class TextTest : public rt_test::runtime_test {};

// Short text constructor so each C++ argument reads like the Octave literal in its row.
Mat s(const char* t) { return TM(t); }
// Builds a 1x2 text cell from two C strings. Most two-element cell arguments below go through it,
// for example texts(",", ";") as the strsplit delimiter list and texts("1", "2") as strjoin's
// joiners.
Cell texts(const char* a, const char* b) { return (CL(TM(a)), TM(b)); }
// The candidate list shared by the validatestring rows whose choices are apple and banana.
Cell fruit() { return texts("apple", "banana"); }
Mat held(const Cell& c) { return Mat(c); }  // a cell held by a matrix value, as variables hold them

// The rows cover option names in either case (CollapseDelimiters and collapsedelimiters), an
// unknown option, multi-character and multiple delimiters, and a cell of joiners for strjoin. They
// test strncmp with n of 0, and special values, complex numbers, logicals and text in mat2str and
// num2str. For dec2base they include a negative input, base 37 and a symbol string with a repeated
// character. For validatestring they include ambiguous matches, a match that is a prefix of
// another, a number, and extra naming arguments. In the strjoin '\t' row, both sides pass a
// backslash and a t as two separate characters. The strtrim row builds the tab and newline from
// codes 9 and 10 instead of calling sprintf.
const fns_test::row_t text_rows[] = {
    R("1|strsplit('a,,b', ',', 'CollapseDelimiters', false)", show(strsplit(s("a,,b"), s(","), s("CollapseDelimiters"), false_()))),
    R("1|strsplit('a,,b', ',', 'collapsedelimiters', true)", show(strsplit(s("a,,b"), s(","), s("collapsedelimiters"), true_()))),
    R("1|strsplit('a,;b', {',', ';'}, 'CollapseDelimiters', false)",
      show(strsplit(s("a,;b"), texts(",", ";"), s("CollapseDelimiters"), false_()))),
    R("1|strsplit('a,b', ',', 'Bad', 1)", show(strsplit(s("a,b"), s(","), s("Bad"), 1.0))),
    R("1|strsplit('a||b|c', '||')", show(strsplit(s("a||b|c"), s("||")))),
    R("1|strjoin({'a', 'b', 'c'}, {'1', '2'})", show(strjoin(Cell((CL(s("a")), s("b"), s("c"))), texts("1", "2")))),
    R("1|strjoin({'a', 'b'}, '\\t')", show(strjoin(texts("a", "b"), s("\\t")))),
    R("1|strjoin({}, ',')", show(strjoin(cells(0.0), s(",")))),
    R("1|strncmp({'abc', 'abd'}, {'abx', 'abd'}, 3)", show(strncmp(texts("abc", "abd"), texts("abx", "abd"), 3.0))),
    R("1|strncmp('abc', {'abx', 'abd'}, 2)", show(strncmp(s("abc"), texts("abx", "abd"), 2.0))),
    R("1|strncmpi({'ABc', 'x'}, 'abC', 3)", show(strncmpi(texts("ABc", "x"), s("abC"), 3.0))),
    R("1|strncmpi('ab', {'AB', 'Ax'}, 2)", show(strncmpi(s("ab"), texts("AB", "Ax"), 2.0))),
    R("1|strncmp('abc', 'abc', 0)", show(strncmp(s("abc"), s("abc"), 0.0))),
    R("1|strcmp(strsplit('a b'), 'b')", show(strcmp(held(strsplit(s("a b"))), s("b")))),
    R("1|fliplr('abc')", show(fliplr(s("abc")))),
    R("1|mat2str([true false; false true])", show(mat2str((BR(true_()), false_(), semi, false_(), true_())))),
    R("1|mat2str([0.1 1/3], 3)", show(mat2str((BR(0.1), 1.0 / 3), 3.0))),
    R("1|mat2str([])", show(mat2str(Mat(nop_M)))),
    R("1|mat2str([1+2i 3-4i])", show(mat2str((BR(complex(1.0, 2.0)), complex(3.0, -4.0))))),
    R("1|mat2str([Inf -Inf NaN])", show(mat2str((BR(Inf()), -Inf(), NaN())))),
    R("1|mat2str(1/3)", show(mat2str(Mat(1.0 / 3)))),
    R("1|mat2str([1 2 3]')", show(mat2str(ctranspose((BR(1.0), 2.0, 3.0))))),
    R("1|mat2str('abc')", show(mat2str(s("abc")))),
    R("1|num2str(3.14159, '%8.3f')", show(num2str(3.14159, s("%8.3f")))),
    R("1|num2str([1 2 3])", show(num2str((BR(1.0), 2.0, 3.0)))),
    R("1|num2str(-0.5)", show(num2str(-0.5))),
    R("1|num2str(true)", show(num2str(true_()))),
    R("1|num2str('abc')", show(num2str(s("abc")))),
    R("1|num2str([1.5 NaN Inf])", show(num2str((BR(1.5), NaN(), Inf())))),
    R("1|num2str(1e10)", show(num2str(1e10))),
    R("1|num2str([10 200; 3 4])", show(num2str((BR(10.0), 200.0, semi, 3.0, 4.0)))),
    R("1|num2str(1+2i)", show(num2str(complex(1.0, 2.0)))),
    R("1|num2str([1 2], '%d')", show(num2str((BR(1.0), 2.0), s("%d")))),
    R("1|num2str([1 2; 3 4], '%d ')", show(num2str((BR(1.0), 2.0, semi, 3.0, 4.0), s("%d ")))),
    R("1|num2str(-[1.5 2.25; 3 4])", show(num2str((BR(-1.5), -2.25, semi, -3.0, -4.0)))),
    R("1|num2str(1.23456789e-5)", show(num2str(1.23456789e-5))),
    R("1|num2str([0.001 1000])", show(num2str((BR(0.001), 1000.0)))),
    R("1|num2str([pi; -exp(1)], 4)", show(num2str((BR(pi()), semi, -exp(Mat(1.0))), 4.0))),
    R("1|int2str(2.5)", show(int2str(2.5))),
    R("1|int2str(-2.5)", show(int2str(-2.5))),
    R("1|int2str([1.5 -0.4; 2 3])", show(int2str((BR(1.5), -0.4, semi, 2.0, 3.0)))),
    R("1|dec2base(10, 3)", show(dec2base(10.0, 3.0))),
    R("1|dec2base(255, 16, 4)", show(dec2base(255.0, 16.0, 4.0))),
    R("1|dec2base(5, 'ab')", show(dec2base(5.0, s("ab")))),
    R("1|dec2base([5 10], 2)", show(dec2base((BR(5.0), 10.0), 2.0))),
    R("1|dec2base(0, 36)", show(dec2base(0.0, 36.0))),
    R("1|dec2base(-1, 2)", show(dec2base(-1.0, 2.0))),
    R("1|dec2base(5, 37)", show(dec2base(5.0, 37.0))),
    R("1|dec2base(5, 'aa')", show(dec2base(5.0, s("aa")))),
    R("1|base2dec('101', 3)", show(base2dec(s("101"), 3.0))),
    R("1|base2dec('zz', 36)", show(base2dec(s("zz"), 36.0))),
    R("1|base2dec({'11', '7'}, 8)", show(base2dec(texts("11", "7"), 8.0))),
    R("1|base2dec('ba', 'ab')", show(base2dec(s("ba"), s("ab")))),
    R("1|base2dec('12', 2)", show(base2dec(s("12"), 2.0))),
    R("1|hex2dec({'ff', '10'})", show(hex2dec(texts("ff", "10")))),
    R("1|bin2dec({'101', '1'})", show(bin2dec(texts("101", "1")))),
    R("1|cellstr(['ab '; 'cd '])", show(cellstr((BR(s("ab ")), semi, s("cd "))))),
    R("1|cellstr('abc')", show(cellstr(s("abc")))),
    R("1|cellstr({'a', 'b'})", show(cellstr(texts("a", "b")))),
    R("1|cellstr('')", show(cellstr(s("")))),
    R("1|cellstr(['a' 9 ' '])", show(cellstr((BR(s("a")), 9.0, s(" "))))),
    R("1|cellstr({1})", show(cellstr(Cell(CL(1.0))))),
    R("1|char('a', 'bcd', '')", show(char_((CL(s("a")), s("bcd"), s(""))))),
    R("1|char({'a', 'bb'}, 'c')", show(char_((CL(Cell(texts("a", "bb"))), s("c"))))),
    R("1|char([65 66; 67 68])", show(char_(Mat((BR(65.0), 66.0, semi, 67.0, 68.0))))),
    R("1|strvcat('a', {'bc', ''}, 'd')", show(strvcat((CL(s("a")), Cell(texts("bc", "")), s("d"))))),
    R("1|validatestring('app', {'apple', 'banana'})", show(validatestring(s("app"), fruit(), Cell()))),
    R("1|validatestring('APP', {'apple', 'banana'})", show(validatestring(s("APP"), fruit(), Cell()))),
    R("1|validatestring('x', {'apple', 'banana'})", show(validatestring(s("x"), fruit(), Cell()))),
    R("1|validatestring('a', {'apple', 'apricot'})", show(validatestring(s("a"), texts("apple", "apricot"), Cell()))),
    R("1|validatestring('app', {'apple', 'applesauce'})", show(validatestring(s("app"), texts("apple", "applesauce"), Cell()))),
    R("1|validatestring('x', {'apple'}, 'myfn', 'FRUIT')",
      show(validatestring(s("x"), Cell(CL(s("apple"))), texts("myfn", "FRUIT")))),
    R("1|validatestring('x', {'apple'}, 'myfn', 'FRUIT', 2)",
      show(validatestring(s("x"), Cell(CL(s("apple"))), (CL(s("myfn")), s("FRUIT"), 2.0)))),
    R("1|validatestring('x', {'apple'}, 'myfn', 3)", show(validatestring(s("x"), Cell(CL(s("apple"))), (CL(s("myfn")), 3.0)))),
    R("1|validatestring(5, {'apple'})", show(validatestring(5.0, Cell(CL(s("apple"))), Cell()))),
    R("1|strfind({'abcb', 'b'; 'x', 'bb'}, 'b')", show(strfind(Cell((CL(s("abcb")), s("b"), semi, s("x"), s("bb"))), s("b")))),
    R("1|strtrim(sprintf('\\t a \\n'))", show(strtrim((BR(9.0), s(" a "), 10.0)))),
    R("1|deblank(['ab  '; 'c   '])", show(deblank((BR(s("ab  ")), semi, s("c   "))))),
    R("1|deblank({'a ', ' b '})", show(deblank(texts("a ", " b ")))),
    R("1|upper(strsplit('a b'))", show(upper(held(strsplit(s("a b")))))),
    R("1|strrep(strsplit('ab cb'), 'b', 'x')", show(strrep(held(strsplit(s("ab cb"))), s("b"), s("x")))),
    R("1|str2double(strsplit('1.5:x:2', ':'))", show(str2double(held(strsplit(s("1.5:x:2"), s(":")))))),
    R("1|str2double('1,000')", show(str2double(s("1,000")))),
    R("1|str2double('+4')", show(str2double(s("+4")))),
    R("1|str2double('inf')", show(str2double(s("inf")))),
    R("1|str2double(['12'; '34'])", show(str2double((BR(s("12")), semi, s("34"))))),
    R("1|str2double({1, '2'})", show(str2double(Cell((CL(1.0), s("2")))))),
};

// All text rows run inside this single test through fns_test::check_rows; add new cases as rows in
// text_rows.
TEST_F(TextTest, MatchOctave) { fns_test::check_rows(text_rows); }

}  // namespace
