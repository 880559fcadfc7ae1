// Indented output text: brace indentation, line breaks outside strings and comments, failures.
#include "output/ctext.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/fatal_capture.h"

namespace {

// Each call uses a fresh ctext_type, so indentation starts at depth zero.
std::string layout(const std::string& text) {
  ctext_type c;
  std::ostringstream out;
  c.print(out, text.c_str());
  return out.str();
}

std::string repeat(const std::string& s, int n) {
  std::string r;
  while (n--) r += s;
  return r;
}

TEST(ctext, indents_by_braces) {
  struct { std::string in, out; } cases[] = {
      {"{\nx;\n}\n", "{\n  x;\n}\n"},
      {"if (a) {\nb;\nwhile (c) {\nd;\n}\n}\ne;\n", "if (a) {\n  b;\n  while (c) {\n    d;\n  }\n}\ne;\n"},
      {"{\n  x;\n}\n", "{\n    x;\n}\n"},  // leading blanks stay, the indentation goes before them
      {"} else {\n", "} else {\n"},
      {"{ // }\ny;\n}\n", "{ // }\n  y;\n}\n"},  // braces after // do not count
      {"// {\nx;\n", "// {\nx;\n"},
      {"a = b / c; {\nd;\n}\n", "a = b / c; {\n  d;\n}\n"},  // a lone slash is division
      {"s = \"{\";\nx;\n", "s = \"{\";\n  x;\n"}};          // braces in strings count
  for (auto& c : cases) EXPECT_EQ(layout(c.in), c.out) << c.in;
}

TEST(ctext, indentation_carries_over_between_prints) {
  // The indentation depth lives in the object, so it carries across print calls. The comment line
  // is indented too.
  ctext_type c;
  std::ostringstream out;
  c.print(out, "void f() {\n");
  c.print(out, "x;\n// comment {\n");
  c.print(out, "}\n");
  EXPECT_EQ(out.str(), "void f() {\n  x;\n  // comment {\n}\n");
}

TEST(ctext, excess_closing_braces_warn_once_each_and_clamp_at_zero) {
  testing::internal::CaptureStdout();
  // The two extra "}" keep the depth at zero and give one warning each on stdout. The later "{"
  // then indents y by a single step.
  std::string out = layout("}\n}\nx;\n{\ny;\n}\n");
  std::string warnings = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "}\n}\nx;\n{\n  y;\n}\n");
  const std::string warning = "ctext_type::operator <<: indent error";
  std::size_t first = warnings.find(warning);
  ASSERT_NE(first, std::string::npos) << warnings;
  EXPECT_NE(warnings.find(warning, first + 1), std::string::npos);
  // The search for a third warning must fail, so exactly two are printed.
  EXPECT_EQ(warnings.find(warning, warnings.find(warning, first + 1) + 1), std::string::npos);
}

// Breaks fall after the first ", ()" beyond column 70 and never inside strings or comments.
TEST(ctext, long_lines_break_outside_strings_and_comments) {
  const std::string a70 = repeat("a", 70);
  // The first case breaks after the comma that follows the long string. In the second, the escaped
  // quote does not end the string, so its ", " is skipped. The third breaks after "f(", and the
  // braced case breaks before "+" with the indentation added. A comment line is not broken, and a
  // line reaching only column 70 is not broken either.
  struct { std::string in, out; } cases[] = {
      {"call(\"" + a70 + "\", b, c);\n", "call(\"" + a70 + "\",\\\n   b, c);\n"},
      {"call(\"" + repeat("a", 60) + "\\\", " + repeat("b", 10) + "\", c);\n",
       "call(\"" + repeat("a", 60) + "\\\", " + repeat("b", 10) + "\",\\\n   c);\n"},
      {"x = " + repeat("y/2+", 20) + "f(1);\n", "x = " + repeat("y/2+", 20) + "f(\\\n  1);\n"},
      {"// " + repeat("a, ", 40) + "\n", "// " + repeat("a, ", 40) + "\n"},
      {"{\nq = " + repeat("b", 70) + " + 1;\n}\n",
       "{\n  q = " + repeat("b", 70) + " \\\n    + 1;\n}\n"},
      {repeat("c", 69) + "(\n", repeat("c", 69) + "(\n"}};  // column 70 is not beyond the limit
  for (auto& c : cases) EXPECT_EQ(layout(c.in), c.out) << c.in;
}

TEST(ctext, two_hundred_character_line_with_strings_and_a_comment) {
  // The string holds many ", " and "(" that must not break. The break falls after its closing
  // quote and comma, and the trailing comment is left whole.
  std::string string_part = "\"" + repeat("(a, b) ", 12) + "\"";  // 86 characters
  std::string comment = "// " + repeat("c, d ", 20);
  std::string line = "y = g(" + string_part + ", z); " + comment;
  ASSERT_GE(line.size(), 200u);
  std::string expected = "y = g(" + string_part + ",\\\n   z); " + comment + "\n";
  EXPECT_EQ(layout(line + "\n"), expected);
  // a second line after the comment breaks again
  std::string next = "w(" + repeat("e, ", 30) + ");\n";
  std::string out = layout(line + "\n" + next);
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  // "w(" plus 23 copies of "e, " is 71 characters, just past the limit, so the break comes there.
  EXPECT_EQ(out.substr(expected.size()), "w(" + repeat("e, ", 23) + "\\\n  " + "e, e, e, e, e, e, e, );\n");
}

TEST(ctext, failed_stream_is_fatal) {
  ctext_type c;
  std::ostringstream out;
  // A stream in a failed state makes print fatal. The text it was writing is echoed to stderr
  // after "line=".
  out.setstate(std::ios::badbit);
  testing::internal::CaptureStderr();
  std::string r = expect_fatal([&] { c.print(out, "x;\n"); });
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(fatal_message(r), "ctext_type::print: outstream overflow");
  EXPECT_EQ(err, "line=x;\n\n");
}

}  // namespace
