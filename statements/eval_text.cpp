// eval of M text written in the program: a whole statement eval('...') is
// replaced by the statements of its text, read from the input in its place.
#include <string>

#include "statements/reader.h"
#include "driver/base/messages.h"

// A double-quoted literal's escapes: "\n" is a line end, "\t" a tab; any
// other escaped character stands for itself.
std::string literal_text(const tokens_t& t, int k) {
  const std::string& spelled = t.spelling(k);
  std::string text = spelled.empty() ? std::string(t.gettext(k)) : spelled;
  char quote = text[0];
  std::string out;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    char c = text[i];
    if (c == quote && text[i + 1] == quote) ++i;
    else if (quote == '"' && c == '\\' && i + 2 < text.size()) {
      c = text[++i];
      c = c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    out += c;
  }
  return out;
}

namespace {

// The text of a literal string, or of a bracket of literal strings side by
// side (['x = ' '1;']), from token k; `next` is set after it. False when the
// argument is not made of literals.
bool literal_argument(const tokens_t& t, int k, std::string& text, int& next) {
  text.clear();
  if (t.istype(k, T_QUOTED)) {
    text = literal_text(t, k);
    next = k + 1;
    return true;
  }
  if (!t.istype(k, '[')) return false;
  int j = k + 1;
  for (; t.istype(j, T_QUOTED); ++j) {
    text += literal_text(t, j);
    if (t.istype(j + 1, ',')) ++j;
  }
  if (j == k + 1 || !t.istype(j, ']')) return false;
  next = j + 1;
  return true;
}

// The text read in place of a statement: its statements end with a line end
// when they may end in a comment, else with a comma, so that a statement
// without a semicolon still shows its value.
std::string statements_of(const std::string& text) {
  bool comment = text.find_first_of("%#\n") != std::string::npos;
  return text + (comment ? "\n" : ",");
}

}  // namespace

// M: eval('a = 1; b = a + 1')        ->  a = 1; b = a + 1,
// M: eval('x = f(s);', 'x = 0;')     ->  try, x = f(s); catch, x = 0; end,
// The statements are read as if written where the eval stands, so that they
// define variables and show values as the text says. Returns false for any
// other statement.
bool expand_literal_eval(parser_t& p) {
  tokens_t& t = p.statement;
  // Tokens already read for the next statement stay first; the line end that
  // an input's end leaves there comes again after the text.
  bool input_end = p.pending.gettop() == 0 && p.pending.is(0, "\n");
  if (!t.istype(0, T_NAME) || !t.is(0, "eval") || !t.istype(1, '(') ||
      (p.pending.gettop() >= 0 && !input_end))
    return false;
  std::string body, handler;
  int next = 0;
  if (!literal_argument(t, 2, body, next)) return false;
  bool two = t.istype(next, ',');
  if (two && !literal_argument(t, next + 1, handler, next)) return false;
  if (!t.istype(next, ')') || next + 1 != t.gettop()) return false;
  std::string text = two ? "try," + statements_of(body) + "catch," + statements_of(handler) + "end,"
                         : statements_of(body);
  p.lex.insert(text, t.getline(0));
  p.pending.clear();
  t.clear();
  return true;
}
