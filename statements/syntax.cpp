// Syntax checks of a statement as the reader hands it on: text that is not M
// (a pasted session prompt, an unbalanced bracket) and constructs that the
// translator does not support are reported here with the statement's line,
// before any translation step or the C++ compiler meets them.
#include "statements/reader.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/base/messages.h"

namespace {

[[noreturn]] void refuse(const tokens_t& t, const std::string& message) {
  fatal_error_at(t.getline(0), message.c_str());
}

bool opening(int type) { return type == '(' || type == '[' || type == '{'; }
bool closing(int type) { return type == ')' || type == ']' || type == '}'; }
char partner(int type) { return type == ')' ? '(' : type == ']' ? '[' : '{'; }

// Statements that begin with these keywords are M that the translator does
// not handle.
struct unsupported_keyword {
  const char* word;
  const char* message;
};
const unsupported_keyword unsupported_keywords[] = {
    {"classdef", "classdef (classes) is not supported"},
    {"spmd", "spmd is not supported"},
};

// Operators that need an operand on their left: none of them begins a statement.
bool binary_only(const tokens_t& t, int k) {
  int type = t.gettype(k);
  if (type == '=' || type == '*' || type == '/' || type == '\\' || type == '^' || type == ':' ||
      type == ',' || closing(type))
    return true;
  const char* text = t.gettext(k);
  return type == T_OTHER && text[0] && std::strchr("<>&|.", text[0]);
}

// Brackets pair up within the statement, and "=" stands outside them.
void check_brackets(const tokens_t& t) {
  std::vector<int> open;
  for (int k = 0; k <= t.gettop(); k++) {
    int type = t.gettype(k);
    if (opening(type)) {
      open.push_back(type);
    } else if (closing(type)) {
      if (open.empty()) refuse(t, std::string("'") + (char)type + "' has no opening bracket");
      if (open.back() != partner(type))
        refuse(t, std::string("'") + (char)type + "' does not close '" + (char)open.back() + "'");
      open.pop_back();
    } else if (type == '=' && t.is(k, "=") && !open.empty()) {
      if (t.istype(0, T_NAME) && t.is(0, "function"))
        refuse(t, "default values of parameters are not supported");
      refuse(t, "an assignment inside an expression is not supported");
    }
  }
  if (!open.empty()) refuse(t, std::string("'") + (char)open.back() + "' is not closed");
}

enum token_class { OPERAND, OPEN, CLOSE, BINARY, UNARY, SEPARATOR, OTHER };

// A transpose ends an operand like a closing bracket; "\n" inside brackets
// ends a row.
token_class classify(const tokens_t& t, int k) {
  int type = t.gettype(k);
  const char* text = t.gettext(k);
  switch (type) {
    case T_NAME:
    case T_NUMBER:
    case T_QUOTED: return OPERAND;
    case '(':
    case '[':
    case '{': return OPEN;
    case ')':
    case ']':
    case '}':
    case '\'': return CLOSE;
    case ',':
    case ';': return SEPARATOR;
    case '+':
    case '-': return text[1] ? BINARY : UNARY;
    case '*':
    case '/':
    case '\\':
    case '^':
    case '=':
    case ':': return BINARY;
    case T_OTHER:
      if (t.is(k, "\n")) return SEPARATOR;
      if (t.is(k, "~") || t.is(k, "!")) return UNARY;
      if (std::strchr("<>&|.*", text[0])) return BINARY;
      return OTHER;
    default: return OTHER;
  }
}

// Statements whose words after the keyword form an expression.
const char* const expression_keywords[] = {"if",  "elseif", "while",    "until",
                                           "for", "switch", "function", "case"};

bool keyword_statement(const tokens_t& t) {
  if (!t.istype(0, T_NAME)) return false;
  for (const char* word : expression_keywords)
    if (t.is(0, word)) return true;
  return false;
}

// A statement in command syntax (hold on, cd .., format long, global a b):
// its words follow other rules.
bool command_syntax(const tokens_t& t) {
  if (!t.istype(0, T_NAME)) return false;
  return t.istype(1, T_NAME) || (t.find("=") < 0 && !t.istype(1, '(') && !t.istype(1, '{'));
}

[[noreturn]] void side_by_side(const tokens_t& t, int k) {
  refuse(t, std::string("'") + t.gettext(k) + "' and '" + t.gettext(k + 1) +
                "' stand side by side: an operator is missing");
}

// Operators need operands, arguments are not empty, a bare colon stands
// alone, one "=" assigns (a = b = 0 is Octave that is not supported), and
// two operands do not stand side by side outside [ ] and { }.
void check_sequence(const tokens_t& t) {
  bool keyword = keyword_statement(t);
  if (t.find("@") >= 0 || (!keyword && command_syntax(t))) return;  // @ has its own report
  std::vector<int> open;
  int assignments = 0;
  int first = keyword ? 1 : 0;
  for (int k = first; k < t.gettop(); k++) {
    token_class c = classify(t, k), next = classify(t, k + 1);
    token_class before = k > first ? classify(t, k - 1) : SEPARATOR;
    if (c == CLOSE && t.gettype(k) != '\'') open.pop_back();
    bool in_parens = open.empty() || open.back() == '(';
    bool last = k + 1 == t.gettop();
    std::string text = t.gettext(k);
    if (t.istype(k, '=') && text == "=" && open.empty() && ++assignments > 1)
      refuse(t, "chained assignments a = b = c are not supported");
    if (t.istype(k, ':') && (before == OPEN || before == SEPARATOR)) {
      // M: x(:)  x(:, 1)  c{:}
      if (next != CLOSE && next != SEPARATOR) refuse(t, "':' has no operand before it");
    } else if ((c == BINARY || c == UNARY) &&
               (last || next == BINARY || next == CLOSE || next == SEPARATOR)) {
      if ((text == "+" || text == "-") && k > 0 && t.is(k - 1, text.c_str()))
        refuse(t, "'" + text + text + "' inside an expression is not supported");
      if (!(text == "~" && next != BINARY))  // [~, i] = max(x): an ignored output
        refuse(t, "'" + text + "' has no operand after it");
    }
    if ((c == OPEN || (c == SEPARATOR && in_parens)) && next == BINARY && !t.istype(k + 1, ':'))
      refuse(t, std::string("'") + t.gettext(k + 1) + "' has no operand before it");
    if (k == first && keyword && c == BINARY) refuse(t, "'" + text + "' has no operand before it");
    if (c == SEPARATOR && in_parens && !open.empty() && (next == SEPARATOR || next == CLOSE))
      refuse(t, "an argument is missing");
    if (t.istype(k, '(') && next == SEPARATOR) refuse(t, "an argument is missing");
    if ((c == OPERAND || c == CLOSE) && in_parens) {
      if (next == OPERAND || t.istype(k + 1, '[')) side_by_side(t, k);
      if ((t.istype(k, T_NUMBER) || t.istype(k, T_QUOTED)) && next == OPEN)
        refuse(t, "indexing a constant such as 5(1) is not supported");
    }
    if (c == OPEN) open.push_back(t.gettype(k));
  }
}

}  // namespace

void check_syntax(const tokens_t& t) {
  int last = t.gettop() - 1;  // the token before the final "\n"
  if (last < 0 || t.istype(0, T_COMMENT) || t.istype(0, T_SHELL)) return;
  if (t.istype(0, T_NAME))
    for (const auto& u : unsupported_keywords)
      if (t.is(0, u.word)) refuse(t, u.message);
  if (binary_only(t, 0))
    refuse(t, std::string("a statement cannot begin with '") + t.gettext(0) + "': not M");
  if (t.istype(last, '=') && t.is(last, "=")) refuse(t, "nothing follows '='");
  int type = t.gettype(last);
  const char* text = t.gettext(last);
  bool operation = type == T_OTHER && text[0] && std::strchr("<>&|~!", text[0]);
  if (std::strchr("+-*/\\^=", type) || operation)
    refuse(t, std::string("the expression ends with '") + text + "'");
  check_brackets(t);
  check_sequence(t);
}
