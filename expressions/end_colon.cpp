// The first expression passes: C++ spelling of negation, `end` inside an index, ranges and bare index colons.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

// True when the name at k is a function and not a variable of the function,
// so that a bracket after it is a call: x(min(end,3)) indexes x, not min. A
// name with a dot is a structure field; a name that is neither known variable
// nor known function is a variable that is assigned further down.
static bool names_function(parser_t& p, int k) {
  const symbol_type& table = *p.table;
  const char* name = p.statement.gettext(k);
  if (std::strchr(name, '.') || table.lookup(name, SYM_ANY_VARIABLE) >= 0) return false;
  return table.lookup(name, SYM_ANY_FUNCTION | SYM_RESERVED_FUNCTION) >= 0 ||
         (p.project && p.project->known_function(name));
}

// The opening bracket that matches the closing one at k.
static int opening_of(const tokens_t& t, int k) {
  int depth = 0;
  for (int i = k; i >= 0; i--) {
    char c = t.gettext(i)[0];
    if (t.gettype(i) == c && (c == ')' || c == ']' || c == '}')) depth++;
    if (t.gettype(i) == c && (c == '(' || c == '[' || c == '{') && --depth == 0) return i;
  }
  return -1;
}

// The first token of the value that the bracket at b indexes: a variable, or
// a chain of indexes and fields on one (c{2}(...), s.w{1}(...), s(2).x(...));
// -1 when b is no index.
static int chain_start(parser_t& p, int b) {
  const tokens_t& t = p.statement;
  int k = b - 1;
  for (;;) {
    if (k >= 0 && (t.gettype(k) == ')' || t.gettype(k) == '}')) k = opening_of(t, k) - 1;
    else if (k >= 0 && t.gettype(k) == T_FIELD) k--;
    else break;
  }
  if (k < 0 || !t.istype(k, T_NAME) || names_function(p, k)) return -1;
  return k;
}

// The innermost "(" or "{" around pos that indexes a value; its chain's first
// token goes to *start. Grouping brackets, matrix brackets and calls are
// passed over outward. -1 when there is none.
static int index_bracket(parser_t& p, int pos, int* start) {
  const tokens_t& t = p.statement;
  int depth = 0;
  for (int i = pos - 1; i >= 0; i--) {
    int c = t.gettype(i);
    if (c == ')' || c == ']' || c == '}') depth++;
    if (c != '(' && c != '[' && c != '{') continue;
    if (depth > 0) {
      depth--;
    } else if (c != '[' && (*start = chain_start(p, i)) >= 0) {
      return i;
    }
  }
  return -1;
}

// M: x(end)  x(2,end-1)  c{2}(end)   ->   C++: x(x.size())  x(2,x.size(2)-1)  c{2}(c{2}.size())
// M: A(:,:,end)   ->   C++: A(c_p,c_p,A.size(3,3)): the place among how many subscripts
// The indexed value is copied in front of the size query (later passes
// translate both alike); the dimension is written only when the index has
// more than one argument.
void end_pass(parser_t& p) {
  tokens_t& t = p.statement;
  negation_spelling(t);
  for (int i = 2; i <= t.gettop(); i++) {
    if (!t.is(i, "end")) continue;
    int first;
    int bracket = index_bracket(p, i, &first);
    if (bracket < 0) fatal_error_at(t.getline(0), "end used outside an index");
    int starts[MAX_ARGUMENTS + 1];
    int n = argument_list(p, bracket, starts);
    int k = argument_position(p, i, starts, n);
    std::vector<std::pair<std::string, int>> indexed;
    for (int j = first; j < bracket; j++) indexed.emplace_back(t.gettext(j), t.gettype(j));
    t.del(i, 1);
    for (const auto& token : indexed) t.ins(i++, token.first.c_str(), token.second);
    t.ins(i++, ".size", T_NAME);
    t.ins(i++, "(", '(');
    if (n > 1) t.ins(i++, std::to_string(k).c_str(), T_NUMBER);
    if (n > 2) {
      t.ins(i++, ",", ',');
      t.ins(i++, std::to_string(n).c_str(), T_NUMBER);
    }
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
