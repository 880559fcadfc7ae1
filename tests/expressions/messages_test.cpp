#include <gtest/gtest.h>

#include <string>

#include "expr_fixture.h"
#include "support/fatal_capture.h"

namespace {

struct fatal_case {
  const char* m;
  const char* message;
};

std::ostream& operator<<(std::ostream& out, const fatal_case& c) { return out << c.m; }

struct fatal_statement : ::testing::TestWithParam<fatal_case> {};

// The statement stands on line 2 of its file; the report quotes that line.
TEST_P(fatal_statement, reports_file_line_and_message) {
  const fatal_case& c = GetParam();
  std::string report = expect_fatal([&] {
    expr_unit u;
    testing::internal::CaptureStdout();
    u.read(std::string("x = 1\n") + c.m + "\n", 1);
    u.translate();
  });
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(report, std::string("expressions_test.m(2) : error: '") + c.m + "' : " +
                        c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(passes, fatal_statement, ::testing::Values(
    fatal_case{"y = end+1", "end used outside an index"},
    fatal_case{"y = x(end", "'(' is not closed"},
    fatal_case{"y = x(1,i_o,end)", "argument internal error"},
    fatal_case{"f = @(t) t.^2", "parser_t::prec: unknown token"},
    fatal_case{"cd my dir", "Use cd('x') instead of cd x"}));

// The dump that precedes the unknown-token report: position, last position, tokens.
TEST(fatal_statement_dump, shows_the_tokens) {
  expr_unit u;
  u.read("f = @(t) t.^2\n");
  testing::internal::CaptureStdout();
  std::string report = expect_fatal([&] { u.translate(); });
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "2  9 TOKENS=@f#=#@#(#t#)#t#.^#2.0#\n#@\n" + report);
}

// An unclosed matrix literal at the end of the file has no separator after
// its first element.
// The reader stops an unclosed literal before the expression translator sees it.
TEST(fatal_statement_literal, unclosed_matrix) {
  expr_unit u;
  std::string report = expect_fatal([&] { u.read("z = [1"); });
  EXPECT_EQ(fatal_message(report), "'[' is not closed");
}

TEST(unsupported, warns_and_empties_the_statement) {
  expr_unit u;
  u.read("x = 1\ndiary on\ny = 2\n", 1);
  int line = current_line;
  testing::internal::CaptureStdout();
  EXPECT_EQ(unsupported_pass(u.p), 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "expressions_test.m(2) : warning: 'diary on' : "
                 "parser_t::translate: diary not supported - ignored\n");
  EXPECT_EQ(current_line, line);
  EXPECT_EQ(u.p.statement.gettop(), 0);
  EXPECT_TRUE(u.p.statement.is(0, "\n"));
}

TEST(command_form, clears_display_and_leaves_assignments) {
  expr_unit u;
  u.read("hold on\n");
  EXPECT_EQ(u.p.lex.display, 1);
  EXPECT_EQ(command_form_pass(u.p), 1);
  EXPECT_EQ(u.p.lex.display, 0);
  EXPECT_EQ(u.p.statement.gettype(2), T_QUOTED);
  expr_unit w;
  w.read("hold = 1\n");
  EXPECT_EQ(command_form_pass(w.p), 0);
  EXPECT_EQ(w.p.lex.display, 1);
}

// cd adds its directory to the search path, except the parent directory.
TEST(command_form, cd_extends_the_search_path) {
  expr_unit u;
  for (const char* m : {"cd lib\n", "cd ..\n", "cd 'my dir'\n"}) {
    u.read(m);
    command_form_pass(u.p);
  }
  EXPECT_EQ(u.text(), "cd(\"my dir\")");
  EXPECT_EQ(u.project.dirs, (std::vector<std::string>{"lib", "my dir"}));
}

// Brace indexing declares the indexed name a cell (the statement translator
// types names assigned whole); the inserted tokens have the kinds the later
// steps expect.
TEST(literal_pass, declarations_and_token_kinds) {
  expr_unit u;
  const char* sources[] = {"z = {}\n", "d{3} = v\n", "w = {1, 2}\n", "y = c{2}\n"};
  for (const char* m : sources) {
    u.read(m);
    u.translate();
  }
  for (const char* name : {"z", "w"}) EXPECT_LT(u.table.lookup(name, SYM_ANY), 0) << name;
  for (const char* name : {"d", "c"}) {
    int e = u.table.lookup(name, SYM_LOCAL);
    ASSERT_GE(e, 0) << name;
    EXPECT_EQ(u.table.entry_info(e).type_code, test_default_type | CELL_BIT) << name;
  }
  EXPECT_LT(u.table.lookup("y", SYM_ANY), 0);
  const tokens_t& t = u.p.statement;  // y = c .br ( 2.0 )
  EXPECT_EQ(t.gettype(3), T_QUOTED);
  EXPECT_EQ(t.gettype(4), '(');
  EXPECT_EQ(t.gettype(6), ')');

  u.read("y = x(:, end) + [] + (1:2)\n");
  u.translate();
  EXPECT_EQ(u.text(), "y=x(c_p,x.size(2))+nop_M+(colon(1.0,1.0,2.0))");
  const int kinds[] = {T_NAME, '=', T_NAME, '(', T_NAME, ',', T_NAME, T_NAME, '(',
                       T_NUMBER, ')', ')', '+', T_QUOTED, '+', '(', T_NAME, '(',
                       T_NUMBER, ',', T_NUMBER, ',', T_NUMBER, ')', ')'};
  for (int i = 0; i < (int)(sizeof kinds / sizeof kinds[0]); i++)
    EXPECT_EQ(u.p.statement.gettype(i), kinds[i]) << i << " " << u.p.statement.gettext(i);
}

}  // namespace
