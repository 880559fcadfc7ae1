// The first expression passes: C++ spelling of negation, `end` inside an index, ranges and bare index colons.
#include <string>

#include "driver/base/messages.h"
#include "expressions/expr.h"

// M: ~a  x ~= y   ->   C++: !a  x != y
// A ~ standing alone as a list element ([~,i] = max(v)) is an ignored output,
// not a negation, and keeps its spelling.
static void negation_spelling(tokens_t& t) {
  for (int i = 0; i < t.gettop(); i++) {
    if (t.is(i, "~=") && t.gettype(i) == '=') {
      t.settext(i, "!=", '=');
    } else if (t.is(i, "~") && t.gettype(i) == T_OTHER) {
      if (!t.is(i + 1, ",") && !t.is(i + 1, "]")) t.settext(i, "!", T_OTHER);
    }
  }
}

// M: x(end)  x(2,end-1)   ->   C++: x(x.size())  x(2,x.size(2)-1)
// The dimension is written only when the index has more than one argument.
void end_pass(parser_t& p) {
  tokens_t& t = p.statement;
  negation_spelling(t);
  for (int i = 2; i <= t.gettop(); i++) {
    if (!t.is(i, "end")) continue;
    int name = enclosing_index(p, i);
    if (name < 0) fatal_error_at(t.getline(0), "end used outside an index");
    int starts[MAX_ARGUMENTS + 1];
    int n = argument_list(p, name + 1, starts);
    int k = argument_position(p, i, starts, n);
    std::string indexed = t.gettext(name);
    t.del(i, 1);
    t.ins(i++, indexed.c_str(), T_NAME);
    t.ins(i++, ".size", T_NAME);
    t.ins(i++, "(", '(');
    if (n > 1) t.ins(i++, std::to_string(k).c_str(), T_NUMBER);
    t.ins(i, ")", ')');
  }
}

// M: a:b  a:s:b  x(:,1)   ->   C++: colon(a,1.0,b)  colon(a,s,b)  x(c_p,1)
void colon_pass(parser_t& p) {
  tokens_t& t = p.statement;
  for (int i = 0; i <= t.gettop(); i++) {
    if (!t.is(i, ":") || t.gettype(i) != ':') continue;
    if (t.is(i - 1, ",") || t.is(i - 1, "(") || t.is(i - 1, "{")) {
      t.settext(i, "c_p", T_NAME);
      continue;
    }
    int left = operand_boundary(p, i, -1);
    int middle_end = operand_boundary(p, i, 1);
    if (!t.is(middle_end + 1, ":")) {
      // The step defaults to one and stands between start and stop.
      t.ins(i + 1, "1.0", T_NUMBER);
      t.ins(i + 2, ":", ':');
      middle_end = i + 1;
    }
    int second = middle_end + 1;
    int last = operand_boundary(p, second, 1);
    t.settext(second, ",", ',');
    t.ins(last + 1, ")", ')');
    t.settext(i, ",", ',');
    t.ins(left, "colon", T_NAME);
    t.ins(left + 1, "(", '(');
    i += 2;
  }
}
