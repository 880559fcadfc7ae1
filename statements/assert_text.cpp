// assert's message names its arguments as M prints them ("assert (x > 5)
// failed"): the translator hands the call the text of its arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "statements/steps.h"

namespace {

bool is_binary(const std::string& op) {
  static const char* const ops[] = {"+",  "-",  "*",  "/",  "\\", "^",  ".*", "./", ".\\", ".^", "==",
                                    "~=", "!=", "<",  "<=", ">",  ">=", "&",  "|",  "&&", "||", "="};
  for (const char* o : ops)
    if (op == o) return true;
  return false;
}

// A number as M wrote it, near enough: the shortest text that reads back as
// the same value (1.0 -> 1, 2.5e-07 -> 2.5e-07).
std::string number_text(const char* t) {
  double v = std::strtod(t, nullptr);
  char b[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(b, sizeof b, "%.*g", digits, v);
    if (std::strtod(b, nullptr) == v) break;
  }
  return b;
}

// A string token (a C++ literal by now) as a single-quoted M string.
std::string string_text(const char* t) {
  std::string out = "'";
  std::size_t n = std::strlen(t);
  for (std::size_t k = 1; k + 1 < n; ++k) {
    char c = t[k];
    if (c == '\\' && k + 2 < n) {
      char e = t[++k];
      if (e >= '0' && e <= '7') {
        int v = 0;
        for (int d = 0; d < 3 && k + 1 < n && t[k] >= '0' && t[k] <= '7'; ++d) v = v * 8 + (t[k++] - '0');
        --k;
        c = char(v);
      } else {
        c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
    }
    out += c == '\'' ? std::string("''") : std::string(1, c);
  }
  return out + "'";
}

// The tokens from..to (exclusive) printed as M prints an expression: binary
// operators between blanks, "f (x)" for calls and indexing, ", " between
// elements and "; " between rows.
std::string expression_text(const tokens_t& t, int from, int to) {
  std::string out;
  bool operand_before = false;  // the last token ended an operand
  for (int k = from; k < to; k++) {
    std::string s = t.gettext(k);
    int type = t.gettype(k);
    bool opens_operand = type == T_NAME || type == T_NUMBER || type == T_QUOTED || s == "(" ||
                         s == "[" || s == "{" || s == "@";
    if (s == "\n" || (s == "," && k > from && t.is(k - 1, "semi"))) continue;
    if (s == "semi") {  // a row break: [1 2; 3 4] reads [1, 2, semi, 3, 4]
      if (out.size() >= 2 && out.compare(out.size() - 2, 2, ", ") == 0) out.resize(out.size() - 2);
      out += "; ";
      operand_before = false;
    } else if (s == "," || s == ";") {
      out += s + " ";
      operand_before = false;
    } else if ((s == "(" || s == "{") && operand_before) {
      out += " " + s;  // a call or an index: f (x), c {1}
      operand_before = false;
    } else if (s == ")" || s == "]" || s == "}" || s == "'" || s == ".'") {
      out += s;
      operand_before = true;
    } else if (is_binary(s) && operand_before) {
      out += " " + std::string(s == "~=" ? "!=" : s) + " ";
      operand_before = false;
    } else if (s == ":") {
      out += s;
      operand_before = false;
    } else if (s == "~" || s == "!") {
      out += "!";
      operand_before = false;
    } else {
      if (operand_before && opens_operand) out += ", ";  // [1 2] is [1, 2]
      out += type == T_NUMBER ? number_text(s.c_str()) : type == T_QUOTED ? string_text(s.c_str()) : s;
      operand_before = type == T_NAME || type == T_NUMBER || type == T_QUOTED;
    }
  }
  return out;
}

// M's && and || give a logical value, which assert(cond, message) asks for;
// here they give a number, so a first argument made of them is made logical.
void logical_condition(tokens_t& t, int start) {
  int depth = 0, end = start;
  bool short_circuit = false;
  for (; end < t.gettop(); end++) {
    std::string s = t.gettext(end);
    if (s == "(" || s == "[" || s == "{") depth++;
    if (s == ")" || s == "]" || s == "}") {
      if (depth == 0) break;
      depth--;
    }
    if (depth == 0 && s == ",") break;
    if (depth == 0 && (s == "&&" || s == "||")) short_circuit = true;
  }
  if (!short_circuit) return;
  t.ins(end, ")", ')');
  t.ins(start, "(", '(');
  t.ins(start, "logical", T_NAME);
}

}  // namespace

// M: assert(x > 5, ...)  ->  assertM('x > 5', x > 5, ...)   (assert is assertM by now)
// The arguments are joined with "," as M's message joins them; a condition
// of && or || is made logical: assert(a && b, msg) -> assertM('a && b', logical(a && b), msg).
void quote_assert_arguments(parser_t& p) {
  tokens_t& t = p.statement;
  for (int k = 0; k + 1 < t.gettop(); k++) {
    if (!is_name(t, k, "assertM") || !t.istype(k + 1, '(') ||
        p.table->lookup("assertM", SYM_ANY_VARIABLE) >= 0)
      continue;
    std::string text;
    int depth = 0, start = k + 2, close = -1;
    for (int j = k + 1; j < t.gettop() && close < 0; j++) {
      std::string s = t.gettext(j);
      if (s == "(" || s == "[" || s == "{") depth++;
      if (s == ")" || s == "]" || s == "}") depth--;
      if ((depth == 1 && s == ",") || (depth == 0 && s == ")")) {
        text += (text.empty() ? "" : ",") + expression_text(t, start, j);
        start = j + 1;
      }
      if (depth == 0) close = j;
    }
    if (close < 0 || close == k + 2) continue;  // assert() stays M's usage error
    logical_condition(t, k + 2);
    std::string literal = "\"";
    for (char c : text) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c & 255);
      literal += c == '"' || c == '\\' ? std::string("\\") + c : c < 32 || c > 126 ? octal : std::string(1, c);
    }
    t.ins(k + 2, (literal + "\"").c_str(), T_QUOTED);
    t.ins(k + 3, ",", ',');
  }
}
