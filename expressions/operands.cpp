// Operand search over a statement's tokens: precedence, operand ends, separators, argument lists.
#include <cstring>
#include <iostream>

#include "driver/base/messages.h"
#include "expressions/expr.h"

static bool is_digit(char c) { return c >= '0' && c <= '9'; }
static bool is_closing(char c) { return c == ')' || c == ']' || c == '}'; }
static bool is_opening(char c) { return c == '(' || c == '[' || c == '{'; }

[[noreturn]] static void unknown_token(parser_t& p, int pos) {
  std::cout << pos << "  ";
  p.statement.dump(std::cout);
  std::cout << std::flush;
  fatal_error_at(p.statement.getline(0), "parser_t::prec: unknown token");
}

// The first character of the text decides, or the second after a '.', so
// that .* ranks with * and .^ with ^. The M negation ~ and inequality ~= rank
// with ! and != because they are written as such.
int precedence(parser_t& p, int pos) {
  const tokens_t& t = p.statement;
  if (pos < 0 || pos > t.gettop()) return -1;
  int kind = t.gettype(pos);
  if (kind == T_QUOTED || kind == T_FIELD) return 100;
  const char* s = t.gettext(pos);
  if (s[0] == '.') s++;
  char c = s[0];
  if (std::strcmp(s, "=") == 0 || (c && std::strchr(",;\n#%", c))) return 0;
  if (c == '&' || c == '|') return 1;
  if (c == ':' || c == '<' || c == '>') return 2;
  if ((c == '=' || c == '!' || c == '~') && s[1] == '=') return 2;
  if (c == '+' || c == '-') return is_digit(s[1]) ? 100 : 3;
  if (c == '*' || c == '/' || c == '\\') return 4;
  if (c == '^') return 5;
  if (c == '\'' || std::strcmp(s, "!") == 0 || std::strcmp(s, "~") == 0) return 6;
  if (c == '[' || c == ']') return 7;
  if (c == '{' || c == '}') return 8;
  if (c == '(' || c == ')') return 9;
  if (kind != T_OTHER) return 100;
  unknown_token(p, pos);
}


// Forward, an operand ends before an operator of equal or lower strength;
// backward, only before a lower one. So chains of equal strength group from
// the left whichever side is searched first: a^b^c is (a^b)^c.
// A sign that follows an operator, an opening bracket or a separator is
// unary: M applies it before the products on its left (a * -b .* c is
// (a * -b) .* c).
static bool unary_sign(const tokens_t& t, int pos) {
  if (!t.is(pos, "-") && !t.is(pos, "+")) return false;
  if (pos == 0) return true;
  int kind = t.gettype(pos - 1);
  if (kind == T_NAME || kind == T_NUMBER || kind == T_QUOTED || kind == T_FIELD) return false;
  char c = t.gettext(pos - 1)[0];
  return !is_closing(c) && c != '\'';
}

int operand_boundary(parser_t& p, int pos, int dir) {
  if (dir != 1 && dir != -1) fatal_error_at(0, "find_expr: where to go?");
  if (dir < 0 && pos == 0) return 0;
  int base = precedence(p, pos);
  brackets_t open;
  int c = pos;
  for (;;) {
    c += dir;
    char first = p.statement.gettext(c)[0];
    bool wrong_way = dir > 0 ? is_closing(first) : is_opening(first);
    int before = open.depth();
    int after = open.feed((unsigned char)first);
    int next = precedence(p, c + dir);
    if (dir < 0 && base == 4 && unary_sign(p.statement, c + dir)) next = base;
    bool may_end = dir > 0 ? base >= next : next < base;
    if ((may_end && after == 0) || (wrong_way && before == 0)) break;
  }
  // The scan stepped onto the bracket that encloses the operand.
  if (open.depth() == 1) c -= dir;
  return c;
}

int next_separator(parser_t& p, int start) {
  const tokens_t& t = p.statement;
  brackets_t open;
  for (int i = start;; i++) {
    if (i >= t.gettop())
      fatal_error_at(t.getline(0), "next_op: , or closing parenthesis not found");
    char first = t.gettext(i)[0];
    if (open.depth() == 0 && (is_closing(first) || t.is(i, ","))) return i;
    open.feed((unsigned char)first);
  }
}

// M: f(a, g(b,c), d)  ->  3 arguments starting at a, g and d.
// A multiple-output call f(x,i_o,a,b) has its inputs end at the "," before i_o.
int argument_list(parser_t& p, int pos, int* starts) {
  const tokens_t& t = p.statement;
  brackets_t open;
  open.feed((unsigned char)t.gettext(pos)[0]);
  int n = 0;
  int i = pos + 1;
  auto record = [&](int start) {
    if (n == MAX_ARGUMENTS) fatal_error_at(t.getline(0), "too many arguments");
    starts[n++] = start;
  };
  for (;; i++) {
    if (i >= t.gettop()) fatal_error_at(t.getline(0), "could not find )");
    int depth = open.feed((unsigned char)t.gettext(i)[0]);
    if (depth == 0 || t.is(i, "i_o") || t.is(i + 1, "i_o")) break;
    if (i == pos + 1) record(i);
    if (depth == 1 && t.is(i, ",")) record(i + 1);
  }
  starts[n] = i;
  return n;
}

int argument_position(parser_t& p, int pos, const int* starts, int n) {
  for (int i = 0; i <= n; i++)
    if (starts[i] > pos) return i;
  fatal_error_at(p.statement.getline(0), "argument internal error");
}

// Reading backward, the brackets that close after `pos` are not seen, so the
// first name before an unmatched ( or { owns the index that holds `pos`.
int enclosing_index(parser_t& p, int pos) {
  const tokens_t& t = p.statement;
  brackets_t open;
  for (int i = pos; i >= 0; i--) {
    // A bracket is a token of its own; a longer token ending in one is code
    // already written whole (a handle's ZV_FN(...)), balanced in itself.
    if (t.gettext(i)[0] && !t.gettext(i)[1]) open.feed_last(t.gettext(i));
    if (open.depth() == 0 || t.gettype(i) != T_NAME) continue;
    int top = open.innermost();
    if ((top == '(' && t.is(i + 1, "(")) || (top == '{' && t.is(i + 1, "{"))) return i;
  }
  return -1;
}
