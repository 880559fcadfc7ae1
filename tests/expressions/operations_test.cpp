#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr_fixture.h"
#include "support/fatal_capture.h"

namespace {

// Precedence by token text and kind, as the operand search sees it.
TEST(precedence, table) {
  struct row {
    const char* text;
    int kind;
    int rank;
  };
  const row rows[] = {
      {"=", '=', 0},   {",", ',', 0},     {";", T_OTHER, 0},  {"\n", T_OTHER, 0},
      {"#", T_OTHER, 0}, {"%", T_OTHER, 0}, {"&", T_OTHER, 1},  {"&&", T_OTHER, 1},
      {"|", T_OTHER, 1}, {"||", T_OTHER, 1}, {":", ':', 2},     {"<", T_OTHER, 2},
      {"<=", '=', 2},  {">", T_OTHER, 2},  {">=", '=', 2},    {"<>", T_OTHER, 2},
      {"==", '=', 2},  {"!=", '=', 2},     {"~=", '=', 2},    {"+", '+', 3},
      {"-", '-', 3},   {".+", '+', 3},     {".-", '-', 3},    {"*", '*', 4},
      {"*", T_OTHER, 4}, {"/", '/', 4},    {"\\", '\\', 4},   {".*", '*', 4},
      {"./", '/', 4},  {".\\", '\\', 4},   {"^", '^', 5},     {".^", '^', 5},
      {"'", '\'', 6},  {".'", '\'', 6},    {"!", T_OTHER, 6}, {"~", T_OTHER, 6},
      {"[", '[', 7},   {"]", ']', 7},      {"{", '{', 8},     {"}", '}', 8},
      {"(", '(', 9},   {")", ')', 9},      {"-1.0", T_NUMBER, 100}, {"+2", '+', 100},
      {"x", T_NAME, 100}, {"1.0", T_NUMBER, 100}, {"\"(\"", T_QUOTED, 100},
      {"semi", ';', 100}, {".size", T_NAME, 100}, {"c_p", T_NAME, 100}};
  expr_unit u;
  for (const row& r : rows) u.p.statement.append(r.text, r.kind);
  for (int i = 0; i <= u.p.statement.gettop(); i++)
    EXPECT_EQ(precedence(u.p, i), rows[i].rank) << rows[i].text;
  EXPECT_EQ(precedence(u.p, -1), -1);
  EXPECT_EQ(precedence(u.p, u.p.statement.gettop() + 1), -1);
}

// A kind-5 token without a rank stops the translation after a dump of the
// position, the last position and every token.
TEST(precedence, unknown_token_dumps_the_statement) {
  for (const char* text : {"@", "."}) {
    expr_unit u;
    u.p.statement.append("a", T_NAME);
    u.p.statement.append(text, T_OTHER);
    u.p.statement.append("\n", T_OTHER);
    testing::internal::CaptureStdout();
    std::string report = expect_fatal([&] { precedence(u.p, 1); });
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(fatal_message(report), "parser_t::prec: unknown token");
    EXPECT_EQ(out.substr(0, out.size() - report.size()),
              std::string("1  2 TOKENS=@a#") + text + "#\n#@\n");
  }
}

struct boundary_case {
  const char* m;
  int op;
  int dir;
  int result;
};

// y = a + b * c has the positions y0 =1 a2 +3 b4 *5 c6; and so on.
TEST(operand_boundary, both_directions) {
  const boundary_case rows[] = {
      {"y = a + b * c", 3, 1, 6},   // the stronger * belongs to the operand
      {"y = a + b * c", 3, -1, 2},
      {"y = a + b * c", 5, -1, 4},  // the weaker + ends it
      {"y = a + b * c", 5, 1, 6},
      {"y = a - b - c", 3, 1, 4},   // equal strength ends a forward search
      {"y = a - b - c", 5, -1, 2},  // but not a backward one
      {"y = f(x,1)^2", 8, -1, 2},   // a call is taken whole
      {"y = x(a+b)", 5, 1, 6},      // the enclosing bracket ends the operand
      {"y = x(a+b)", 5, -1, 4},
      {"y = x(a, b+c)", 7, -1, 6},
      {"y = x(a, b+c)", 7, 1, 8},
      {"y = a^-b", 3, 1, 5},        // the token after an operator is its operand's
      {"y = [a b]'", 7, -1, 2},
      {"y = a", 0, -1, 0},          // nothing before position 0
  };
  for (const boundary_case& r : rows) {
    expr_unit u;
    u.read(std::string(r.m) + "\n");
    EXPECT_EQ(operand_boundary(u.p, r.op, r.dir), r.result) << r.m << " at " << r.op;
  }
}

TEST(operand_boundary, direction_other_than_one_is_fatal) {
  expr_unit u;
  u.read("y = a + b\n");
  std::string report = expect_fatal([&] { operand_boundary(u.p, 3, 0); });
  EXPECT_EQ(report, "error: find_expr: where to go?\n");
}

struct list_case {
  const char* m;
  int bracket;
  std::vector<int> starts;  // each argument's first position, then the end
};

TEST(argument_list, starts_and_end) {
  const list_case rows[] = {
      {"y = f(a,g(b,c),d)", 3, {4, 6, 13, 14}},
      {"y = f(x)", 3, {4, 5}},
      {"y = f()", 3, {4}},
      {"y = c{1,2}", 3, {4, 6, 7}},
      {"y = f(x,i_o,a,b)", 3, {4, 5}},  // the inputs end at the "," before i_o
  };
  for (const list_case& r : rows) {
    expr_unit u;
    u.read(std::string(r.m) + "\n");
    int starts[MAX_ARGUMENTS + 1];
    int n = argument_list(u.p, r.bracket, starts);
    EXPECT_EQ(std::vector<int>(starts, starts + n + 1), r.starts) << r.m;
  }
}

TEST(argument_list, position_of_an_argument) {
  expr_unit u;
  u.read("y = f(a,g(b,c),d)\n");
  int starts[MAX_ARGUMENTS + 1];
  int n = argument_list(u.p, 3, starts);
  EXPECT_EQ(argument_position(u.p, 4, starts, n), 1);
  EXPECT_EQ(argument_position(u.p, 8, starts, n), 2);
  EXPECT_EQ(argument_position(u.p, 10, starts, n), 2);
  EXPECT_EQ(argument_position(u.p, 13, starts, n), 3);
  std::string report = expect_fatal([&] { argument_position(u.p, 14, starts, n); });
  EXPECT_EQ(fatal_message(report), "argument internal error");
}

std::string call_with(int arguments) {
  std::string m = "y = x(";
  for (int i = 1; i < arguments; i++) m += "1,";
  return m + "end)\n";
}

// 62 arguments are the most a call or index takes.
TEST(argument_list, sixty_two_arguments) {
  expr_unit u;
  u.read(call_with(MAX_ARGUMENTS));
  end_pass(u.p);
  std::string text = u.text();
  EXPECT_EQ(text.substr(text.size() - 19), ",1.0,x.size(62,62))");
  std::string report = expect_fatal([] {
    expr_unit w;
    w.read(call_with(MAX_ARGUMENTS + 1));
    end_pass(w.p);
  });
  EXPECT_EQ(fatal_message(report), "too many arguments");
}

TEST(next_separator, stops_at_depth_zero) {
  expr_unit u;
  // z0 =1 [2 a3 (4 1.0 5 ,6 2.0 7 )8 ,9 b10 ]11
  u.read("z = [a(1,2) b]\n");
  EXPECT_EQ(next_separator(u.p, 3), 9);
  EXPECT_EQ(next_separator(u.p, 10), 11);
  EXPECT_EQ(next_separator(u.p, 5), 6);
  expr_unit w;
  w.read("y = a + b\n");
  std::string report = expect_fatal([&] { next_separator(w.p, 2); });
  EXPECT_EQ(fatal_message(report), "next_op: , or closing parenthesis not found");
}

TEST(enclosing_index, owner_of_the_innermost_open_index) {
  struct row {
    const char* m;
    int pos;
    int owner;
  };
  const row rows[] = {
      {"y = x(a(1),end)", 9, 2},  // a(1) is closed before end
      {"y = x(v(end))", 6, 4},
      {"y = c{end}", 4, 2},
      {"y = end+1", 2, -1},
      {"y = (a)+end", 6, -1},      // a parenthesis without a name is no index
      {"y = [x(1) end]", 8, -1},
  };
  for (const row& r : rows) {
    expr_unit u;
    u.read(std::string(r.m) + "\n");
    EXPECT_EQ(enclosing_index(u.p, r.pos), r.owner) << r.m;
  }
}

}  // namespace
