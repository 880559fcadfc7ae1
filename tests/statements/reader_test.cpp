/*
 * Checks read_statement, which reads one M statement at a time from a stream into parser_t's token
 * list, statement. render turns those tokens into text such as "x = 1.0 NL", and read_all repeats
 * the reading until the lexer sets end_of_input. The cases show how the reader reshapes source:
 * separators inserted into brackets, Octave's forms rewritten into M, comments and line
 * continuations, echo blocks, and the boundary at a second function header. current_line and
 * current_file are global state that reports and line stamps use, so the reader fixture resets
 * them and writes sources to a real file when a report must quote a line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "statements/reader.h"
#include "support/fatal_capture.h"

namespace {

// gettop is the index of the last token, so the loop includes it; newline tokens print as NL, and
// with types each token gains ":type".
std::string render(const tokens_t& t, bool with_types) {
  std::string s;
  for (int i = 0; i <= t.gettop(); i++) {
    s += t.is(i, "\n") ? std::string("NL") : std::string(t.gettext(i));
    if (with_types) s += ":" + std::to_string(t.gettype(i));
    s += i < t.gettop() ? " " : "";
  }
  return s;
}

// Every statement of the source, until the end of input, as "tok tok ... NL".
// The end of input is found only when reading past the last line end, which
// gives a last empty statement; it is left out.
std::vector<std::string> read_all(parser_t& p, std::istream& in, bool with_types = false) {
  std::ostringstream echo;
  std::vector<std::string> out;
  // The cap of 50 statements ends the loop even if end_of_input is never set.
  for (int n = 0; n < 50; n++) {
    read_statement(p, in, echo);
    out.push_back(render(p.statement, with_types));
    if (p.lex.end_of_input) break;
  }
  // The final empty statement is "NL:5" with types, since 5 is the newline's type; when it is the
  // only statement it is kept.
  if (out.size() > 1 && out.back() == (with_types ? "NL:5" : "NL")) out.pop_back();
  return out;
}

std::vector<std::string> read_all(const char* source) {
  parser_t p;
  std::istringstream in(source);
  return read_all(p, in);
}

struct reader : ::testing::Test {
  // current_line is global, so each test starts at zero rather than where an earlier one stopped.
  void SetUp() override { current_line = 0; }
  void TearDown() override {
    current_line = 0;
    current_file[0] = 0;
    std::remove(path);
  }
  // Warnings quote the current line of the current file: read from a real file.
  void from_file(const char* source) {
    // The temporary ofstream is closed at the end of this statement, so the text is on disk before
    // file.open reads it.
    std::ofstream(path) << source;
    // The copy is bounded by the size of current_file.
    std::snprintf(current_file, sizeof current_file, "%s", path);
    current_line = 1;
    file.open(path);
  }
  const char* path = "reader_test.m";
  std::ifstream file;
  std::ostringstream echo;
};

using lines = std::vector<std::string>;

// A blank between elements becomes ',', and a row break becomes "semi , NL"; numbers print as
// "1.0".
TEST_F(reader, matrix_literal_with_types) {
  parser_t p;
  std::istringstream in("x = [1 2; 3 4]';\n");
  read_statement(p, in, echo);
  // 1 name, 2 number, 5 other; the rest are character codes.
  EXPECT_EQ(render(p.statement, true),
            "x:1 =:61 [:91 1.0:2 ,:44 2.0:2 ,:44 semi:59 ,:44 NL:5 3.0:2 ,:44 4.0:2 ]:93 ':39 NL:5");
  // The closing ';' makes the statement silent, so display is 0.
  EXPECT_EQ(p.lex.display, 0);
}

struct statement_case {
  const char* source;
  lines statements;
};

class reader_statements : public ::testing::TestWithParam<statement_case> {};

// This parameterized test does not use the reader fixture, so it resets current_line itself.
TEST_P(reader_statements, split_and_shaped) {
  current_line = 0;
  EXPECT_EQ(read_all(GetParam().source), GetParam().statements) << GetParam().source;
  current_line = 0;
}

// Notable rules: in "[a -b]" a blank before the minus but none after it starts a new element,
// while "[a - b]" is one; "3i" becomes "3.0 * i"; trailing separators inside brackets vanish;
// comma-separated statements split apart; Octave's end keywords become "end"; compound assignments
// get parentheses, so "x *= a + b" reads "x = x * ( a + b )"; single-quoted strings show in double
// quotes with backslashes doubled; a 0x1a byte ends the input.
INSTANTIATE_TEST_SUITE_P(
    reader, reader_statements,
    ::testing::Values(
        statement_case{"[1 2\n3 4]\n", {"[ 1.0 , 2.0 , semi , NL 3.0 , 4.0 ] NL"}},
        statement_case{"a = [\n1 2]\n", {"a = [ 1.0 , 2.0 ] NL"}},
        statement_case{"[1, 2, ]\n", {"[ 1.0 , 2.0 ] NL"}},
        statement_case{"[1 2 ;]\n", {"[ 1.0 , 2.0 ] NL"}},
        statement_case{"[1;2;]\n", {"[ 1.0 , semi , NL 2.0 ] NL"}},
        statement_case{"{1 'a'; x}\n", {"{ 1.0 , \"a\" , semi , NL x } NL"}},
        statement_case{"[a -b]\n", {"[ a , - b ] NL"}},
        statement_case{"[a - b]\n", {"[ a - b ] NL"}},
        statement_case{"{a >= -b, a + -1}\n", {"{ a >= - b , a + - 1.0 } NL"}},
        statement_case{"[a' -b 'x' -1]\n", {"[ a ' , - b , \"x\" , - 1.0 ] NL"}},
        statement_case{"[a-b]\n", {"[ a - b ] NL"}},
        statement_case{"[a (1)]\n", {"[ a , ( 1.0 ) ] NL"}},
        statement_case{"[a(1) a{1}]\n", {"[ a ( 1.0 ) , a { 1.0 } ] NL"}},
        statement_case{"[a' b']\n", {"[ a ' , b ' ] NL"}},
        statement_case{"[a 'x']\n", {"[ a , \"x\" ] NL"}},
        statement_case{"[x' y 's' 't' [1 2]]\n",
                       {"[ x ' , y , \"s\" , \"t\" , [ 1.0 , 2.0 ] ] NL"}},
        statement_case{"[1 (2)]\n", {"[ 1.0 , ( 2.0 ) ] NL"}},
        statement_case{"x = 3i + 2j\n", {"x = 3.0 * i + 2.0 * j NL"}},
        statement_case{"[3i 4]\n", {"[ 3.0 * i , 4.0 ] NL"}},
        statement_case{"for i=1:3 disp(i), end\n", {"for i = 1.0 : 3.0 NL", "disp ( i ) NL", "end NL", "NL"}},
        statement_case{"if x then y=1\n", {"if x NL", "y = 1.0 NL"}},
        statement_case{"if x disp(x)\n", {"if x NL", "disp ( x ) NL"}},
        statement_case{"x y z\n", {"x y z NL"}},
        statement_case{"if c, x=1, else x=2, end\n",
                       {"if c NL", "x = 1.0 NL", "else NL", "x = 2.0 NL", "end NL", "NL"}},
        statement_case{"elseif c\n", {"elseif NL", "if c NL"}},
        statement_case{"while 1 endwhile\nendfor; endif, enddo\n",
                       {"while 1.0 NL", "end NL", "end NL", "NL", "end NL", "NL", "end NL", "NL"}},
        statement_case{"x(end) = 1 % note\n", {"x ( end ) = 1.0 NL", " note NL"}},
        statement_case{"x = [1 ...\n 2]\n", {"x = [ 1.0 , 2.0 ] NL"}},
        statement_case{"x = {1 % one\n% whole line\n 2}\n", {"x = { 1.0 , semi , NL 2.0 } NL"}},
        statement_case{"a = 1\r\nb = 's'\r\n", {"a = 1.0 NL", "b = \"s\" NL"}},
        statement_case{"y = 1\x1a\nz = 2\n", {"y = 1.0 NL"}},
        statement_case{"%# cell a b\n", {"cell a b NL"}},
        statement_case{"!dir /w\n", {"dir /w NL"}},
        statement_case{"x = 1 // one\ny = 2 // two\n",
                       {"x = 1.0 NL", " one NL", "y = 2.0 NL", " two NL"}},
        statement_case{"x = 1", {"x = 1.0 NL"}},
        // Octave forms
        statement_case{"for (k = 1:3) disp(k), endfor\n",
                       {"for k = 1.0 : 3.0 NL", "disp ( k ) NL", "end NL", "NL"}},
        statement_case{"parfor (k = 1:3, 4)\nendparfor\n", {"for k = 1.0 : 3.0 NL", "end NL", "NL"}},
        statement_case{"for (k) = 1:3\n", {"for ( k ) = 1.0 : 3.0 NL"}},
        statement_case{"x(i) += 2\n", {"x ( i ) = x ( i ) + ( 2.0 ) NL"}},
        statement_case{"x *= a + b; y /= 2, z -= 1; w ^= 2; v |= u < 1\n",
                       {"x = x * ( a + b ) NL", "y = y / ( 2.0 ) NL", "z = z - ( 1.0 ) NL",
                        "w = w ^ ( 2.0 ) NL", "v = v | ( u < 1.0 ) NL"}},
        statement_case{"k++; --k\n", {"k = k + 1.0 NL", "k = k - 1.0 NL"}},
        statement_case{"a = b ++c\n", {"a = b + + c NL"}},
        statement_case{"do x++; until x > 2\n", {"do NL", "x = x + 1.0 NL", "until x > 2.0 NL"}},
        statement_case{"unwind_protect a\nunwind_protect_cleanup b\nend_unwind_protect\n",
                       {"unwind_protect NL", "a NL", "unwind_protect_cleanup NL", "b NL", "end NL", "NL"}},
        statement_case{"endswitch\nendfunction\n", {"end NL", "NL", "end NL", "NL"}},
        statement_case{"c = {1 {2 3} x {x} 'a' {'b'} x{1}}\n",
                       {"c = { 1.0 , { 2.0 , 3.0 } , x , { x } , \"a\" , { \"b\" } , x { 1.0 } } NL"}},
        statement_case{"%{\nx = 1\n%{\n%}\n#}\ny = 2 %{\n", {"{ NL", "y = 2.0 NL", "{ NL"}},
        statement_case{"error (\"a %d\", % why\n       2);\nx = 1\n",
                       {"error ( \"a %d\" , 2.0 ) NL", "NL", "x = 1.0 NL"}},
        statement_case{"if (a\n    || f (c)(1))\n", {"if ( a || f ( c ) ( 1.0 ) ) NL"}},
        statement_case{"x = \"a\\tb\"; y = 'a\\tb'\n", {"x = \"a\tb\" NL", "y = \"a\\\\tb\" NL"}}));

// Text that is not M, and constructs that are not supported, stop the reader
// with a report that quotes the statement's first line.
TEST_F(reader, reports_of_statements_that_are_not_m) {
  // Each row holds the source, the expected message, and the line number the report must name.
  struct { const char* source; const char* message; int line; } rows[] = {
      {"x = 1;\ny = (1 + 2;\ndisp(y)\n", "'(' is not closed", 2},
      {"x = [1 2\ndisp(x)\n", "'[' is not closed", 1},
      {"x = 1 + 2);\n", "')' has no opening bracket", 1},
      {"y = x(2]\n", "']' does not close '('", 1},
      {"a(1 = 2\n", "an assignment inside an expression is not supported", 1},
      {"(d = find (x)) || (d = 1);\n", "an assignment inside an expression is not supported", 1},
      {"function f(a = {})\n", "default values of parameters are not supported", 1},
      {"\n>> x = 1\n", "a statement cannot begin with '>': not M", 2},
      {"x = 1\nans =\n  3\n", "nothing follows '='", 2},
      {"* 2\n", "a statement cannot begin with '*': not M", 1},
      {"y = x +\n", "the expression ends with '+'", 1},
      {"y = x++;\n", "the expression ends with '+'", 1},
      {"x + = 1;\n", "'+' has no operand after it", 1},
      {"while &n < 5\n", "'&' has no operand before it", 1},
      {"if == 1\n", "'==' has no operand before it", 1},
      {"d = e = 155;\n", "chained assignments a = b = c are not supported", 1},
      {"y = rem(-2, :2);\n", "':' has no operand before it", 1},
      {"x(1:2) = :;\n", "'=' has no operand after it", 1},
      {"y = m ./ 9 [2 2];\n", "'9.0' and '[' stand side by side: an operator is missing", 1},
      {"y = 'abc'(2);\n", "indexing a constant such as 5(1) is not supported", 1},
      {"p = v{k++};\n", "'++' inside an expression is not supported", 1},
      {"y = (x &) + 1;\n", "'&' has no operand after it", 1},
      {"y = f(1, , 2);\n", "an argument is missing", 1},
      {"y = (* 2);\n", "'*' has no operand before it", 1},
      {"x = 5 printf (\"a\");\n", "'5.0' and 'printf' stand side by side: an operator is missing", 1},
      {"y = x > ...\n\n", "the expression ends with '>'", 1},
      {"classdef Foo\n", "classdef (classes) is not supported", 1},
  };
  // Each row gets a new file and parser; up to five statements are read so that errors on later
  // lines are reached.
  for (auto& r : rows) {
    from_file(r.source);
    parser_t p;
    std::string report = expect_fatal([&] {
      for (int n = 0; n < 5; n++) read_statement(p, file, echo);
    });
    EXPECT_EQ(fatal_message(report), r.message) << r.source;
    // The report starts with "file(line) : error: '" followed by the quoted first line of the
    // statement.
    std::string where = std::string(path) + "(" + std::to_string(r.line) + ") : error: '";
    EXPECT_EQ(report.compare(0, where.size(), where), 0) << report;
    // Closing the stream lets from_file open the next row's file.
    file.close();
  }
}

TEST_F(reader, display_flag_and_line_stamps) {
  parser_t p;
  // Lines are counted from 1, so the first statement is stamped 1.
  current_line = 1;
  std::istringstream in("a = 1\nb = 2;\nc = [1\n2]\n");
  struct { int display; int first_line; } expected[] = {{1, 1}, {0, 2}, {1, 3}};
  for (auto& e : expected) {
    read_statement(p, in, echo);
    EXPECT_EQ(p.lex.display, e.display) << render(p.statement, false);
    EXPECT_EQ(p.statement.getline(0), e.first_line) << render(p.statement, false);
  }
}

// The function file's second header ends the first function; the next
// translation starts at that header with the same line numbers.
TEST_F(reader, second_function_header_rewinds_to_itself) {
  const char* source = "function f\nx = 1;\nfunction g\ny = 2;\n";
  std::istringstream in(source);
  current_line = 1;
  parser_t first;
  // A second function header ends the unit only once info.type_code is set as well, as the loop
  // below does and the last check leaves out.
  first.function_type_code = 3;
  const char* expected[] = {"function f NL", "x = 1.0 NL", "NL", "NL"};
  for (const char* statement : expected) {
    read_statement(first, in, echo);
    EXPECT_EQ(render(first.statement, false), statement);
    first.info.type_code = 3;  // the statement translator has seen a function header
  }
  // end_of_input is set although text remains, and current_line 3 is the line of "function g": the
  // stream has been rewound to that header.
  EXPECT_EQ(first.more_functions, 1);
  EXPECT_EQ(first.lex.end_of_input, 1);
  EXPECT_EQ(current_line, 3);
  parser_t second;
  read_statement(second, in, echo);
  EXPECT_EQ(render(second.statement, false), "function g NL");
  EXPECT_EQ(second.statement.getline(0), 3);
  EXPECT_EQ(read_all(second, in), lines({"y = 2.0 NL", "NL"}));

  std::istringstream script(source);
  parser_t unset;
  unset.function_type_code = 3;
  // Without the type code the whole source reads as one unit of six statements.
  EXPECT_EQ(read_all(unset, script).size(), 6u) << "no boundary while the unit type is unset";
}

TEST_F(reader, echo_lines_and_blocks) {
  parser_t p;
  // After "echo on", each statement is written to echo as an output statement, a whole block such
  // as for...end as one; "echo off" is echoed too, while "echo on" and z=2 are not.
  std::istringstream in("echo on\nfor i=1:2\n x=i;\nend\ny=1\necho off\nz=2\n");
  for (int n = 0; n < 20 && !p.lex.end_of_input; n++) read_statement(p, in, echo);
  EXPECT_EQ(echo.str(),
            "zorlibout<<\"for i=1:2\\n x=i;\\nend\\n\"<<flush;\n"
            "zorlibout<<\"y=1\\n\"<<flush;\n"
            "zorlibout<<\"echo off\\n\"<<flush;\n");
  EXPECT_EQ(p.lex.echo_mode, 0);
}

TEST_F(reader, echo_off_inside_a_block_is_ignored) {
  parser_t p;
  from_file("echo on\nwhile 1\necho off\nend\n");
  // The warning goes to standard output, so it is captured there.
  testing::internal::CaptureStdout();
  for (int n = 0; n < 3; n++) read_statement(p, file, echo);
  EXPECT_EQ(fatal_message(testing::internal::GetCapturedStdout()),
            "parser: ignoring echo off inside loop");
  // Echo stays on because the "echo off" inside the loop was ignored.
  EXPECT_EQ(p.lex.echo_mode, 1);

  parser_t scan;
  // With scan_only set, "echo on" leaves echo_mode unchanged.
  scan.scan_only = 1;
  std::istringstream on("echo on\n");
  read_statement(scan, on, echo);
  EXPECT_EQ(scan.lex.echo_mode, 0);
}

TEST_F(reader, more_ends_than_blocks_with_echo_is_fatal) {
  parser_t p;
  from_file("echo on\nif 1\nend\nend\n");
  // The extra end drives the nesting count below zero while echoing, and that is fatal.
  EXPECT_EQ(fatal_message(expect_fatal([&] {
              for (int n = 0; n < 10; n++) read_statement(p, file, echo);
            })),
            "parser_t: nested<0");
}

}  // namespace
