// Syntax checks of a statement as the reader hands it on: text that is not M
// (a pasted session prompt, an unbalanced bracket) and constructs that the
// translator does not support are reported here with the statement's line,
// before any translation step or the C++ compiler meets them.
#include "statements/reader.h"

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
    {"try", "try/catch is not supported"},
    {"catch", "try/catch is not supported"},
    {"end_try_catch", "try/catch is not supported"},
    {"persistent", "persistent variables are not supported"},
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
  // M: s.(name)  s(1).(name)
  for (int k = 0; k < last; k++) {
    const char* text = t.gettext(k);
    size_t n = std::strlen(text);
    bool dot = (t.istype(k, T_NAME) && n > 0 && text[n - 1] == '.') ||
               (t.istype(k, T_OTHER) && t.is(k, "."));
    if (dot && t.istype(k + 1, '('))
      refuse(t, "dynamic field names s.(name) are not supported");
    if (t.istype(k, '}') && t.istype(k + 1, '{'))
      refuse(t, "chained brace indexing c{i}{j} is not supported");
  }
}
