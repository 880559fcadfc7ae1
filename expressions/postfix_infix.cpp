// Operator passes: transposes and the element-wise, power and left-division operators become zorlib calls.
#include <cstring>

#include "expressions/expr.h"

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

// M: a.*b   ->   C++: times(a,b)
void infix_pass(parser_t& p, const char* op, const char* function) {
  tokens_t& t = p.statement;
  for (int i = 0; i <= t.gettop(); i++) {
    if (!is_operator(t, i, op)) continue;
    int left = operand_boundary(p, i, -1);
    int right = operand_boundary(p, i, 1);
    t.settext(i, ",", ',');
    t.ins(right + 1, ")", ')');
    t.ins(left, function, T_NAME);
    t.ins(left + 1, "(", '(');
    i += 2;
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
