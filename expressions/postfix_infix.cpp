// Operator passes: transposes and the element-wise, power and left-division operators become
// zorlib calls, and so do & and | on numbers.
#include <cstring>

#include "expressions/expr.h"
#include "symbols/Datatype.h"

// Operators are punctuation kinds: a string or name with the same text is not one.
static bool is_operator(const tokens_t& t, int i, const char* op) {
  return t.gettype(i) > 7 && std::strcmp(t.gettext(i), op) == 0;
}

// M: a'*b   ->   C++: ctranspose(a)*b
void postfix_pass(parser_t& p, const char* op, const char* function) {
  tokens_t& t = p.statement;
  for (int i = 0; i <= t.gettop(); i++) {
    if (!is_operator(t, i, op)) continue;
    int left = operand_boundary(p, i, -1);
    t.settext(i, ")", ')');
    t.ins(left, function, T_NAME);
    t.ins(left + 1, "(", '(');
    i += 2;
  }
}

// The operator at i between the operands left..i-1 and i+1..right becomes
// function(left operand,right operand); returns the operator's new position.
static int as_call(tokens_t& t, int i, int left, int right, const char* function) {
  t.settext(i, ",", ',');
  t.ins(right + 1, ")", ')');
  t.ins(left, function, T_NAME);
  t.ins(left + 1, "(", '(');
  return i + 2;
}

// M: a.*b   ->   C++: times(a,b)
void infix_pass(parser_t& p, const char* op, const char* function) {
  tokens_t& t = p.statement;
  for (int i = 0; i <= t.gettop(); i++) {
    if (!is_operator(t, i, op)) continue;
    i = as_call(t, i, operand_boundary(p, i, -1), operand_boundary(p, i, 1), function);
  }
}

// The operand from..to of an operator is a C++ double: numbers and variables
// declared scalar, joined by arithmetic in parentheses (a, -2, (a+b)*c).
static bool plain_number(parser_t& p, int from, int to) {
  const tokens_t& t = p.statement;
  for (int k = from; k <= to; k++) {
    int type = t.gettype(k);
    if (type == T_NUMBER || (type > 7 && type < 128 && std::strchr("()+-*/", type))) continue;
    if (!t.istype(k, T_NAME) || t.istype(k + 1, '(')) return false;
    int e = p.table->lookup(t.gettext(k), SYM_ANY_VARIABLE);
    if (e < 0 || !(p.table->entry_info(e).type_code & SCALAR_BIT)) return false;
  }
  return from <= to;
}

// M: a & b   ->   C++: and_(a,b) when a number or an arithmetic of scalar
// variables stands on either side, since C++ has no & or | for doubles;
// otherwise the operator stays.
void logic_pass(parser_t& p) {
  tokens_t& t = p.statement;
  for (int i = 0; i <= t.gettop(); i++) {
    if (!t.istype(i, T_OTHER) || (!t.is(i, "&") && !t.is(i, "|"))) continue;
    const char* function = t.is(i, "&") ? "and_" : "or_";
    int left = operand_boundary(p, i, -1);
    int right = operand_boundary(p, i, 1);
    if (plain_number(p, left, i - 1) || plain_number(p, i + 1, right))
      i = as_call(t, i, left, right, function);
  }
}

void postfix_pass(parser_t& p) {
  postfix_pass(p, "'", "ctranspose");
  postfix_pass(p, ".'", "transpose");
}

// Each pass completes before the next, so a.*b./c is rdivide(times(a,b),c):
// ./ takes a.*b whole as its left operand, and .* then works inside it.
void infix_pass(parser_t& p) {
  static const char* const passes[][2] = {
      {"^", "mpower"},  {".^", "power"}, {"./", "rdivide"}, {"\\", "mldivide"},
      {".\\", "ldivide"}, {".*", "times"}, {".+", "plus"},    {".-", "minus"}};
  for (const auto& pass : passes) infix_pass(p, pass[0], pass[1]);
}

void run_expression_passes(parser_t& p) {
  end_pass(p);
  colon_pass(p);
  postfix_pass(p);
  infix_pass(p);
  logic_pass(p);
}
