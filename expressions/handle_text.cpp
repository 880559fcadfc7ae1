// The text of an anonymous function as M shows it (display, func2str): the
// source re-spaced the way Octave prints an expression tree.
#include <string>
#include <vector>

#include "expressions/expr.h"

namespace {

// The token ends an operand: what follows it is a binary operator, an index
// or a postfix operator.
bool ends_operand(const tokens_t& t, int k) {
  int type = t.gettype(k);
  return type == T_NAME || type == T_NUMBER || type == T_QUOTED || type == ')' || type == ']' ||
         type == '}' || type == '\'';
}

// A number as written; a string with its own quotes: '...' shows its
// characters ('it''s' shows as 'it's'), "..." its escapes as written.
std::string source_text(const tokens_t& t, int k) {
  const std::string& spelled = t.spelling(k);
  if (spelled.empty()) return t.gettext(k);
  if (!t.istype(k, T_QUOTED) || spelled[0] != '\'') return spelled;
  std::string shown = "'";
  for (std::size_t i = 1; i + 1 < spelled.size(); ++i) {
    shown += spelled[i];
    if (spelled[i] == '\'') ++i;
  }
  return shown + "'";
}

std::string operator_text(const std::string& op) {
  if (op == "~=") return "!=";
  if (op == "~") return "!";
  if (op == "**") return "^";
  return op;
}

}  // namespace

// M: @(x) x.^2+1  ->  "@(x) x .^ 2 + 1"      M: @(v) [v(1) -v(2)]  ->  "@(v) [v(1), -v(2)]"
// Binary operators stand between blanks, unary ones and postfix transposes
// touch their operand; an index or call has a blank before its bracket except
// directly inside a matrix or cell literal; an inner anonymous function has no
// blank after its parameters.
std::string handle_text(const tokens_t& t, int at, int end) {
  std::string out;
  std::vector<char> open;  // '(' an index, 'g' a grouping, '[' and '{' literals
  auto in_literal = [&open]() {
    for (auto i = open.rbegin(); i != open.rend(); ++i)
      if (*i != 'g') return *i == '[' || *i == '{';
    return false;
  };
  for (int k = at; k < end; ++k) {
    std::string text = t.gettext(k);
    int type = t.gettype(k);
    bool after_operand = k > at && ends_operand(t, k - 1);
    if (text == "@" && t.istype(k + 1, '(')) {
      out += "@(";
      int j = k + 2;
      for (; j < end && !t.istype(j, ')'); ++j)
        out += t.istype(j, ',') ? std::string(", ") : source_text(t, j);
      out += k == at ? ") " : ")";
      k = j;
    } else if (type == T_NAME || type == T_NUMBER || type == T_QUOTED) {
      out += source_text(t, k);
    } else if (type == '(' || type == '{') {
      bool index = after_operand;
      if (index && !in_literal()) out += ' ';
      out += text;
      open.push_back(index ? '(' : type == '{' ? '{' : 'g');
    } else if (type == '[') {
      out += text;
      open.push_back('[');
    } else if (type == ')' || type == ']' || type == '}') {
      if (!open.empty()) open.pop_back();
      out += text;
    } else if (type == ',') {
      if (!t.is(k + 1, "semi") && !(k > at && t.is(k - 1, "semi"))) out += ", ";
    } else if (type == ';' && text == "semi") {
      out += "; ";
    } else if (text == "\n" || (text == "*" && type == T_OTHER)) {
      // the reader's line break in a literal, or its * in 3i: not in the source
    } else if (text == ":" || text == "'" || text == ".'" || text == "@") {
      out += text;
    } else {
      out += after_operand ? " " + operator_text(text) + " " : operator_text(text);
    }
  }
  return out;
}
