/*
 * Tests lexer_t on small sources. Each test attaches a string stream and pulls tokens with
 * next(previous type, whether the statement already has tokens). The previous type is what
 * separates a transpose quote from a string, as in "a'" against "a 'b'". The tests cover token
 * text and type, the blank, row-break and bracket facts of each token, line counting, the display
 * flag, length limits, echo output and fatal reports. current_line is global and is reset around
 * each test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver/base/messages.h"
#include "input/lexer.h"
#include "support/fatal_capture.h"

namespace {

// Tokens of the first statement-worth of input: up to and including the first
// "\n" token, as "text:type" items; the line end shows as NL.
std::string lex_line(lexer_t& lx) {
  // Stops after 100 tokens, so a lexer that never yields "\n" still ends the loop.
  std::string out;
  // The first token of a statement follows no operand, so it starts with T_OTHER.
  int previous = T_OTHER;
  for (int n = 0; n < 100; n++) {
    // n > 0 tells the lexer a token of this statement has already been read. It then treats a line
    // start differently than it would at the beginning of a statement.
    lx.next(previous, n > 0);
    std::string text = lx.text == "\n" ? "NL" : lx.text;
    out += text + ":" + std::to_string(lx.type) + " ";
    previous = lx.type;
    if (lx.text == "\n") break;
  }
  return out;
}

std::string lex_text(const std::string& source) {
  std::istringstream in(source);
  lexer_t lx;
  lx.attach(in);
  return lex_line(lx);
}

struct lexer_case {
  const char* source;
  const char* tokens;
};

// Reports quote no source line: the line counter starts at 0 in each test.
struct lexer : ::testing::Test {
  // current_line also feeds the text of messages, so resetting it keeps report texts the same in
  // every test.
  void SetUp() override { current_line = 0; }
  void TearDown() override { current_line = 0; }
};

class lexer_tokens : public ::testing::TestWithParam<lexer_case> {};

TEST_P(lexer_tokens, text_and_type) {
  // Only the first statement is compared. In "x, y; z" the comma ends it, so the expected text is
  // "x:1 NL:5".
  EXPECT_EQ(lex_text(GetParam().source), GetParam().tokens) << GetParam().source;
  // Parameterized tests do not use the lexer fixture, so the global counter is reset here.
  current_line = 0;
}

// Types: 1 name, 2 number, 3 comment, 4 quoted, 5 other, 6 shell; else the character code.
INSTANTIATE_TEST_SUITE_P(
    lexer, lexer_tokens,
    ::testing::Values(
        lexer_case{"a'\n", "a:1 ':39 NL:5 "},
        lexer_case{"a 'b'\n", "a:1 \"b\":4 NL:5 "},
        lexer_case{"x = 'a'\n", "x:1 =:61 \"a\":4 NL:5 "},
        lexer_case{"(x)'\n", "(:40 x:1 ):41 ':39 NL:5 "},
        lexer_case{"(x ' + 'a')\n", "(:40 x:1 ':39 +:43 \"a\":4 ):41 NL:5 "},
        lexer_case{"'it''s'\n", "\"it's\":4 NL:5 "},
        lexer_case{"'say \"hi\"'\n", "\"say \\\"hi\\\"\":4 NL:5 "},
        lexer_case{"\"a\"\"b\"\n", "\"a\\\"b\":4 NL:5 "},
        lexer_case{"'a\\b\tc'\n", "\"a\\\\b\tc\":4 NL:5 "},
        lexer_case{"x = 1 ... ignored\n + 2\n", "x:1 =:61 1.0:2 +:43 2.0:2 NL:5 "},
        lexer_case{"abc...\n", "abc...:1 NL:5 "},
        lexer_case{"1.5e3 2d-3 .5\n", "1500.0:2 0.002:2 0.5:2 NL:5 "},
        lexer_case{"a.b a.*b\n", "a.b:1 a:1 .*:42 b:1 NL:5 "},
        lexer_case{"a.^2 a.' 1.^2\n", "a:1 .^:94 2.0:2 a:1 .':39 1.0:2 .^:94 2.0:2 NL:5 "},
        lexer_case{"s(1).a\n", "s:1 (:40 1.0:2 ):41 .:5 a:1 NL:5 "},
        lexer_case{"a==b~=c<=d!=e&&f||g>=h**2\n",
                   "a:1 ==:61 b:1 ~=:61 c:1 <=:61 d:1 !=:61 e:1 &&:5 f:1 ||:5 g:1 >=:61 h:1 **:42 "
                   "2.0:2 NL:5 "},
        lexer_case{"a=~b\n", "a:1 =:61 ~:5 b:1 NL:5 "},
        lexer_case{"x, y; z\n", "x:1 NL:5 "},
        lexer_case{"% note\\\n", " note\\.:3 NL:5 "},
        lexer_case{"# hash\n", " hash:3 NL:5 "},
        lexer_case{"!ls -l\n", "ls -l:6 NL:5 "},
        lexer_case{"%# y = 2\n", "y:1 =:61 2.0:2 NL:5 "},
        lexer_case{"##y\n", "#y:3 NL:5 "},
        lexer_case{"## Copyright (C) 2020 J <j@x.org>\n", "# Copyright (C) 2020 J <j@x.org>:3 NL:5 "},
        lexer_case{"%#ok<NASGU>\n", "#ok<NASGU>:3 NL:5 "},
        lexer_case{"%#other\n", "other:1 NL:5 "},
        lexer_case{"% a\xff\x01\x80" "b\n", " a\xff \x80" "b:3 NL:5 "},
        lexer_case{"\"a\\tb\\n\"\n", "\"a\tb\\012\":4 NL:5 "},
        lexer_case{"\"\\x41\\101\\q\\\\\\\"'\"\n", "\"AAq\\\\\\\"'\":4 NL:5 "},
        lexer_case{"'\\n\xff\x80\x01'\n", "\"\\\\n\\377\\200\\001\":4 NL:5 "},
        lexer_case{"%{\nx = 1\n  %{\n%}\n  #}  \ny\n", "{:3 NL:5 "},
        lexer_case{"%{ not a block\ny\n", "{ not a block:3 NL:5 "},
        lexer_case{"x = 1 % note\n", "x:1 =:61 1.0:2 NL:5 "},
        lexer_case{"// first\n", " first:3 NL:5 "},
        lexer_case{"x = 1 // trailing\n", "x:1 =:61 1.0:2 NL:5 "},
        lexer_case{"%ZORVEX% M x=1;\n", "NL:5 "},
        lexer_case{"a\r\nb\r\n", "a:1 NL:5 "},
        lexer_case{"y = 2", "y:1 =:61 2.0:2 NL:5 "},
        lexer_case{"x = 1\x1a y = 2\n", "x:1 =:61 1.0:2 NL:5 "},
        lexer_case{"[1 % c\n 2]\n", "[:91 1.0:2 2.0:2 ]:93 NL:5 "},
        lexer_case{"@ ~~x\n", "@:5 ~:5 ~:5 x:1 NL:5 "}));

// Everything after the first `//` is a comment too: a trailing `//` ends the
// statement and its text becomes a comment statement, like `%`.
TEST_F(lexer, comments_after_the_first_double_slash) {
  // After code, "//" makes the rest of the line a comment, which becomes its own statement with a
  // comment token. The five lines expected below show this.
  std::istringstream in("x = 1 // one\n% two\ny = 2 // three\n");
  lexer_t lx;
  lx.attach(in);
  const char* lines[] = {"x:1 =:61 1.0:2 NL:5 ", " one:3 NL:5 ", " two:3 NL:5 ",
                         "y:1 =:61 2.0:2 NL:5 ", " three:3 NL:5 "};
  for (const char* line : lines) EXPECT_EQ(lex_line(lx), line);
}

TEST_F(lexer, blank_and_row_break_facts) {
  // In brackets, "-b" after a blank is marked blank_before. "c" follows a newline and "d" follows
  // ';', so both are marked row_break_before. "e" follows a line that ends in a comment.
  std::istringstream in("[a -b\n c;d %x\n e]");
  lexer_t lx;
  lx.attach(in);
  struct { const char* text; int blank, row_break, bracket; } expected[] = {
      {"[", 0, 0, -1}, {"a", 0, 0, '['}, {"-", 1, 0, '['}, {"b", 0, 0, '['},
      {"c", 1, 1, '['}, {"d", 0, 1, '['}, {"e", 1, 1, '['}, {"]", 0, 0, '['},
  };
  int previous = T_OTHER;
  for (auto& e : expected) {
    lx.next(previous, true);
    previous = lx.type;
    EXPECT_EQ(lx.text, e.text);
    EXPECT_EQ(lx.blank_before, e.blank) << e.text;
    EXPECT_EQ(lx.row_break_before, e.row_break) << e.text;
    EXPECT_EQ(lx.bracket_before, e.bracket) << e.text;
  }
  // Depth returns to 0 once the closing ']' has been read.
  EXPECT_EQ(lx.brackets.depth(), 0);
}

TEST_F(lexer, lines_are_counted_through_continuations_and_directives) {
  current_line = 1;
  std::istringstream in("a ...\n\nb ...\n...\n c\n%#\nd\r\n% e\nf\n%{\nz\n%}\ng");
  lexer_t lx;
  lx.attach(in);
  struct { const char* text; int line; } expected[] = {
      {"a", 1}, {"\n", 3}, {"b", 3}, {"c", 5}, {"\n", 6}, {"\n", 7}, {"d", 7}, {"\n", 8},
      {" e", 8}, {"\n", 9}, {"f", 9}, {"\n", 10}, {"{", 12}, {"\n", 13}, {"g", 13}, {"\n", 14},
  };
  int previous = T_OTHER;
  // This becomes false after each "\n" token, so the next token starts a new statement.
  bool has_tokens = false;
  for (auto& e : expected) {
    lx.next(previous, has_tokens);
    previous = lx.type;
    has_tokens = lx.text != "\n";
    EXPECT_EQ(lx.text, e.text);
    EXPECT_EQ(current_line, e.line) << e.text;
  }
  // The last token ended the input without a newline, so end_of_input is set.
  EXPECT_EQ(lx.end_of_input, 1);
}

TEST_F(lexer, display_flag_marks_statements_without_semicolon) {
  // The display flag is 0 only when a ';' outside brackets ends the statement. In "x = [1;2];" the
  // inner ';' is a row separator, and in "x = 1, y" the statement ends at the comma.
  struct { const char* source; int display; } cases[] = {
      {"x = 1\n", 1}, {"x = 1;\n", 0}, {"x = 1, y\n", 1}, {"x = 1 % c\n", 1}, {"x = [1;2];\n", 0},
  };
  for (auto& c : cases) {
    std::istringstream in(c.source);
    lexer_t lx;
    lx.attach(in);
    int previous = T_OTHER;
    // Reads through the first "\n" token, including the first token even if it is a "\n".
    for (bool first = true; first || lx.text != "\n"; first = false) {
      lx.next(previous, !first);
      previous = lx.type;
    }
    EXPECT_EQ(lx.display, c.display) << c.source;
  }
}

TEST_F(lexer, long_names_are_chopped_long_strings_and_comments_kept) {
  // 310 name characters keep 300, with a warning. The remaining 10 come back as the next name
  // token.
  std::istringstream name(std::string(310, 'n') + "\n");
  lexer_t lx;
  lx.attach(name);
  testing::internal::CaptureStdout();
  lx.next(T_OTHER, false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "warning: too long - chopped\n");
  EXPECT_EQ(lx.text.size(), 300u);
  lx.next(lx.type, true);
  EXPECT_EQ(lx.text, "nnnnnnnnnn") << "the rest of the line is read as further tokens";

  // Strings and comments have no such limit: 2000 characters come through whole, followed by the
  // line end.
  struct { std::string source, text; int type; } kept[] = {
      {"'" + std::string(2000, 's') + "'\n", '"' + std::string(2000, 's') + '"', T_QUOTED},
      {"%" + std::string(2000, 'c') + "\n", std::string(2000, 'c'), T_COMMENT},
  };
  for (auto& c : kept) {
    std::istringstream in(c.source);
    lexer_t lx;
    lx.attach(in);
    lx.next(T_OTHER, false);
    EXPECT_EQ(lx.text, c.text);
    EXPECT_EQ(lx.type, c.type);
    lx.next(lx.type, true);
    EXPECT_EQ(lx.text, "\n");
  }
}

TEST_F(lexer, echo_writes_each_source_line_once_escaped) {
  std::istringstream in("s = 'a\"b';\tx = 1 % c\\d\ny\n");
  std::ostringstream echo;
  lexer_t lx;
  lx.attach(in);
  lx.echo = &echo;
  // In mode 2, the source line is written once, as a C++ stream statement with quotes, tabs and
  // backslashes escaped. Afterwards echo_mode drops to 0 and echo_line_start is 1.
  lx.echo_mode = 2;
  lex_line(lx);  // s = 'a"b';
  lex_line(lx);  // x = 1
  lex_line(lx);  // the comment
  EXPECT_EQ(echo.str(), "zorlibout<<\"s = 'a\\\"b';\\tx = 1 % c\\\\d\\n\"<<flush;\n");
  EXPECT_EQ(lx.echo_mode, 0);
  EXPECT_EQ(lx.echo_line_start, 1);
}

TEST_F(lexer, an_unclosed_bracket_ends_at_the_end_of_input) {
  // An unclosed bracket does not hold the statement open past the end of input, which still yields
  // "\n".
  std::istringstream in("[1 2");
  lexer_t lx;
  lx.attach(in);
  EXPECT_EQ(lex_line(lx), "[:91 1.0:2 2.0:2 NL:5 ");
}

TEST_F(lexer, fatal_texts) {
  // The cases reach each fatal text the lexer can give: the bracket and literal limits, strings
  // left open, bytes that are not M text, a '$', and a block comment whose closing line holds more
  // than "%}".
  struct { std::string source; const char* message; } cases[] = {
      {std::string(40, '('), "brackets_t::feed: more than 39 brackets open"},
      {std::string(60, '7'), "number_t::scan: numeric literal longer than 49 characters"},
      {"x = 'open\ny = 2\n", "unterminated character string constant"},
      {"x = \"open\\\n\"\n", "unterminated character string constant"},
      {"x = 1\xff\n", "invalid character (byte 255): not M text"},
      {"x = \x01\n", "invalid character (byte 1): not M text"},
      {"x = $y\n", "invalid character '$' (ASCII 36)"},
      {"%{\nx = 1\n%}}\n", "block comment not closed"},
  };
  for (auto& c : cases) {
    std::istringstream in(c.source);
    lexer_t lx;
    lx.attach(in);
    // Five statements are enough to reach the faulty text in each source, where the fatal report
    // ends the loop.
    EXPECT_EQ(fatal_message(expect_fatal([&] {
                for (int n = 0; n < 5; n++) lex_line(lx);
              })),
              c.message)
        << c.source;
  }
}

}  // namespace
