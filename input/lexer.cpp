// Lexer: skips blanks, continuations and comments in brackets, then reads one token.
#include "input/lexer.h"

#include <cstring>
#include <ostream>

#include "driver/base/messages.h"
#include "input/Number.h"

static bool is_newline(int c) { return c == '\n' || c == '\r'; }
static bool is_blank(int c) { return c == ' ' || c == '\t'; }
static bool is_comment(int c) { return c == '%' || c == '#'; }
static bool is_quote(int c) { return c == '\'' || c == '"'; }
static bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static bool is_name_char(int c) {
  return is_letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '.';
}
static bool is_row_bracket(int c) { return c == '[' || c == '{'; }
static bool in_set(int c, const char* set) { return c > 0 && c < 256 && std::strchr(set, c); }
static int punctuation_type(int c) { return in_set(c, "()[]{}=,:'^/\\*+-") ? c : T_OTHER; }

// M: a.*b  a.'  x~=y  a&&b  2**3   (but not =~, which is = followed by ~)
static bool is_operator_pair(int a, int b) {
  if (a == '.') return in_set(b, "+-*/\\^'");
  if (in_set(a, "<>~!=") && in_set(b, "<>~!=")) return !(a == '=' && b == '~');
  return (a == '&' && b == '&') || (a == '|' && b == '|') || (a == '*' && b == '*');
}

bool lexer_t::operator_follows() {
  int a = getch();
  int b = is_newline(a) ? 0 : peekch();
  ungetch(a);
  return is_operator_pair(a, b);
}

void lexer_t::chopped() { show_error("too long - chopped"); }

// M: x = 1 + ... rest ignored
// Three dots where a token may begin; the dots go back when there are fewer.
bool lexer_t::skip_continuation() {
  int c = getch();
  if (c != '.' || peekch() != '.') {
    ungetch(c);
    return false;
  }
  getch();
  if (peekch() == '.') {
    getch();
    return true;
  }
  ungetch('.');
  ungetch('.');
  return false;
}

// Skips what stands before a token and returns its first character. Inside
// [ ] and { } newlines, semicolons and whole comments are skipped too and
// recorded as a row break. A continuation and a "%#" pair start the skip over,
// so that the line they lead to is counted and read like any other.
int lexer_t::skip_space() {
  bool in_comment = false;
  for (;;) {
    bool continued = skip_continuation();
    int c = getch();
    if (continued)
      while (!is_newline(c)) c = getch();
    if (echo_mode && is_newline(c) && !continued && echo_depth == 0 && brackets.depth() == 0) {
      if (echo) *echo << "\"<<flush;" << '\n';
      echo_line_start = 1;
      if (echo_mode == 2) echo_mode = 0;
    }
    if (is_newline(c)) {
      in_comment = false;
      current_line++;
    }
    if (continued) continue;
    if (is_comment(c)) {
      if (peekch() == '#') {
        getch();
        continue;
      }
      in_comment = true;
    }
    bool blank = is_blank(c);
    blank_before |= blank;
    // At the end of input a bracket that is still open can no longer close.
    bool rowsep = (is_newline(c) || c == ';' || in_comment) && is_row_bracket(bracket_before) &&
                  !(end_of_input && is_newline(c));
    row_break_before |= rowsep;
    if (!blank && !rowsep) return c;
  }
}

// M: abc  a.b.c  a.*b (the name a)
void lexer_t::read_name() {
  type = T_NAME;
  for (;;) {
    if (operator_follows() || !is_name_char(peekch())) return;
    text += (char)getch();
    if ((int)text.size() >= MAX_TOKEN_TEXT) {
      chopped();
      return;
    }
  }
}

bool lexer_t::read_number() {
  number_t number;
  if (!number.scan(*this)) return false;
  char out[64];
  number.print(out, sizeof out);
  text = out;
  type = T_NUMBER;
  return true;
}

// M: 'it''s'  ->  "it's"      M: "say ""hi"""  ->  "say \"hi\""
// The text becomes a C++ string literal; an unterminated string ends at the line end.
void lexer_t::read_string() {
  int q = getch();
  text = "\"";
  for (;;) {
    int ch = getch();
    if ((int)text.size() >= MAX_TOKEN_TEXT) {
      chopped();
      ch = q;
    }
    bool finish = false;
    if (ch == '\\') {
      text += '\\';
    } else if (is_newline(ch)) {
      ungetch(ch);
      finish = true;
    } else if (ch == q) {
      if (peekch() == q) getch();
      else finish = true;
    }
    if (finish) ch = '"';
    else if (ch == '"') text += '\\';
    text += (char)ch;
    if (finish) break;
  }
  type = T_QUOTED;
}

// A whole-line comment or shell escape: the text after its first character.
// "%ZORVEX% M x=1;" gives way to the statements after "M " on its line.
void lexer_t::read_line_text(int c) {
  getch();
  type = is_comment(c) ? T_COMMENT : T_SHELL;
  while (!is_newline(peekch()) && !end_of_input) {
    text += (char)getch();
    if (text.compare(0, 9, "ZORVEX% M") == 0) {
      getch();
      text = "\n";
      type = T_OTHER;
      return;
    }
    if ((int)text.size() >= MAX_COMMENT_TEXT) {
      chopped();
      break;
    }
  }
  // A trailing backslash would continue the C++ line comment made from it.
  if (!text.empty() && text.back() == '\\') text += '.';
}

void lexer_t::next(int previous_type, bool has_tokens) {
  blank_before = row_break_before = display = 0;
  text.clear();
  bracket_before = brackets.innermost();
  if (echo_mode && echo_line_start) {
    echo_line_start = 0;
    if (echo) *echo << "zorlibout<<\"";
  }
  int c = skip_space();
  // M: x = 1 // note  -- a double slash begins a comment like %.
  if (c == '/' && peekch() == '/') {
    getch();
    c = '%';
  }
  if (brackets.depth() == 0) {
    if (is_newline(c) || c == ',' || is_comment(c)) display = 1;
    if (c == ',' || c == ';') c = '\n';
  }
  ungetch(c);
  if (is_letter(c)) read_name();
  else if (!read_number()) read_other(c, previous_type, has_tokens);
}

// Tokens that begin with neither a letter nor a number.
void lexer_t::read_other(int c, int previous_type, bool has_tokens) {
  bool after_operand = previous_type == T_NAME || previous_type == T_NUMBER ||
                       previous_type == ')' || previous_type == ']' || previous_type == '}';
  if (is_quote(c) && (blank_before || !after_operand)) {
    read_string();
  } else if (operator_follows()) {
    text += (char)getch();
    text += (char)getch();
    type = punctuation_type((unsigned char)text[1]);
  } else if (!is_comment(c) && (c != '!' || has_tokens)) {
    getch();
    brackets.feed(c);
    text = is_newline(c) ? '\n' : (char)c;
    type = punctuation_type(c);
  } else if (!has_tokens) {
    read_line_text(c);
  } else {
    // A comment after code ends the statement; it is read as the next one.
    text = "\n";
    type = T_OTHER;
  }
}
