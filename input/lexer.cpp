// Lexer: skips blanks, continuations and comments in brackets, then reads one token.
#include "input/lexer.h"

#include <cstdio>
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

// M: a.*b  a.'  x~=y  a<=b  a&&b  2**3   (~~x is two negations, >> no operator)
static bool is_operator_pair(int a, int b) {
  if (a == '.') return in_set(b, "+-*/\\^'");
  if (in_set(a, "<>~!=")) return b == '=';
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

// "%#" followed by a word is a directive read as code (%#scalar k), except
// MATLAB's lint markers %#ok, which are comments. Called after the "%" was
// read with "#" next; takes the "#" unless it begins a comment.
bool lexer_t::directive_follows() {
  getch();
  if (peekch() != 'o') return true;
  getch();
  bool lint = peekch() == 'k';
  ungetch('o');
  if (lint) ungetch('#');
  return !lint;
}

// Skips what stands before a token and returns its first character. Inside
// [ ] and { } newlines, semicolons and whole comments are skipped too and
// recorded as a row break; inside ( ) newlines and comments are blanks. A
// continuation and a "%#" directive mark start the
// skip over, so that the line they lead to is counted and read like any other.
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
      if (!took_inserted()) current_line++;
      line_start = true;
    }
    if (continued) continue;
    if (is_comment(c) && !in_comment) {
      if (c == '%' && peekch() == '#' && directive_follows()) continue;
      in_comment = true;
    }
    // Old editors ended a file with Ctrl-Z: outside strings and comments it
    // ends the input.
    if (c == 26 && !in_comment) {
      end_of_input = 1;
      c = '\n';
    }
    // M (Octave): inside ( ) an expression goes on over line ends and comments.
    bool joined = (is_newline(c) || in_comment) && bracket_before == '(' &&
                  !(end_of_input && is_newline(c));
    bool blank = is_blank(c) || joined;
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

// Appends one byte of an M string to the C++ string literal in `text`: a
// control byte or one above 126 as an octal escape, so that every byte reaches
// the program unchanged.
static void append_literal_byte(std::string& text, int c) {
  if (c == '\\' || c == '"') {
    text += '\\';
    text += (char)c;
  } else if (c == '\t' || (c >= 32 && c < 127)) {
    text += (char)c;
  } else {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\%03o", c & 255);
    text += escape;
  }
}

static int digit_value(int c, int base) {
  int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
        : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
  return v < base ? v : -1;
}

// The byte an escape of a double-quoted string stands for; the backslash has
// been read. M: "a\tb\n"  "\x41"  "\101"  "\""  -- an unknown escape \q is q.
int lexer_t::read_escape() {
  int c = getch();
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'r': return 13;
    case 'v': return 11;
    case 'x':
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
      int base = c == 'x' ? 16 : 8, most = c == 'x' ? 2 : 3;
      int value = c == 'x' ? 0 : c - '0', digits = c == 'x' ? 0 : 1;
      for (; digits < most && digit_value(peekch(), base) >= 0; digits++)
        value = value * base + digit_value(getch(), base);
      return value & 255;
    }
    default: return c;
  }
}

// M: 'it''s'  ->  "it's"      M: "say ""hi"""  ->  "say \"hi\""
// M: 'a\n' keeps its backslash; "a\n" holds a newline, as Octave reads them.
// The text becomes a C++ string literal of the string's bytes.
void lexer_t::read_string() {
  int q = getch();
  text = "\"";
  for (;;) {
    int ch = getch();
    if (is_newline(ch)) fatal_error("unterminated character string constant");
    if (ch == q) {
      if (peekch() != q) break;
      getch();
    } else if (ch == '\\' && q == '"') {
      if (is_newline(peekch())) fatal_error("unterminated character string constant");
      ch = read_escape();
    }
    append_literal_byte(text, ch);
  }
  text += '"';
  type = T_QUOTED;
}

// M: %{ ... %}  (also #{ #}, nested): the lines up to the matching closing
// line, each of which holds nothing else, are skipped. The opening line has
// been read up to its line end.
void lexer_t::skip_block_comment() {
  int opened = current_line, depth = 1;
  while (depth > 0) {
    if (end_of_input) fatal_error_at(opened, "block comment not closed");
    getch();  // the line end
    current_line++;
    std::string line;
    while (!is_newline(peekch()) && !end_of_input) line += (char)getch();
    size_t first = line.find_first_not_of(" \t"), last = line.find_last_not_of(" \t");
    if (first == std::string::npos || last != first + 1 || !is_comment(line[first])) continue;
    if (line[last] == '{') depth++;
    if (line[last] == '}') depth--;
  }
}

// A whole-line comment or shell escape: the text after its first character.
// "%ZORVEX% M x=1;" gives way to the statements after "M " on its line. Control
// bytes of a comment become blanks in the C++ comment made from it.
void lexer_t::read_line_text(int c, bool first_on_line) {
  getch();
  type = is_comment(c) ? T_COMMENT : T_SHELL;
  while (!is_newline(peekch()) && !end_of_input) {
    int ch = getch();
    text += (char)(type == T_COMMENT && ch < 32 && ch != '\t' ? ' ' : ch);
    if (text.compare(0, 9, "ZORVEX% M") == 0) {
      getch();
      text = "\n";
      type = T_OTHER;
      return;
    }
  }
  size_t last = text.find_last_not_of(" \t");
  if (type == T_COMMENT && first_on_line && last != std::string::npos && text[last] == '{' &&
      text.find_first_not_of(" \t") == last) {
    skip_block_comment();
    return;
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
  bool first_on_line = line_start;
  line_start = is_newline(c);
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
  spelling.clear();
  record = &spelling;
  if (is_letter(c)) read_name();
  else if (!read_number()) read_other(c, previous_type, has_tokens, first_on_line);
  record = nullptr;
}

// M has no use for these characters outside strings and comments.
static bool is_invalid(int c) {
  return (c < 32 && c != '\t' && !is_newline(c)) || c >= 127 || c == '$' || c == '`' || c == '?';
}

[[noreturn]] static void invalid_character(int c) {
  char msg[80];
  if (c > 32 && c < 127) std::snprintf(msg, sizeof msg, "invalid character '%c' (ASCII %d)", c, c);
  else std::snprintf(msg, sizeof msg, "invalid character (byte %d): not M text", c);
  fatal_error(msg);
}

// Tokens that begin with neither a letter nor a number.
void lexer_t::read_other(int c, int previous_type, bool has_tokens, bool first_on_line) {
  bool after_operand = previous_type == T_NAME || previous_type == T_NUMBER ||
                       previous_type == ')' || previous_type == ']' || previous_type == '}';
  // Inside ( ) blanks separate nothing: (a ') is a transpose.
  bool separated = blank_before && bracket_before != '(';
  if (is_quote(c) && (separated || !after_operand)) {
    read_string();
  } else if (operator_follows()) {
    text += (char)getch();
    text += (char)getch();
    type = punctuation_type((unsigned char)text[1]);
  } else if (!is_comment(c) && (c != '!' || has_tokens)) {
    if (is_invalid(c)) invalid_character(c);
    getch();
    brackets.feed(c);
    text = is_newline(c) ? '\n' : (char)c;
    type = punctuation_type(c);
  } else if (!has_tokens) {
    read_line_text(c, first_on_line);
  } else {
    // A comment after code ends the statement; it is read as the next one.
    text = "\n";
    type = T_OTHER;
  }
}
