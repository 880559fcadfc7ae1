// Lexer: cuts M source into tokens, one per call, keeping the source line
// counter, the echo of the source text and the bracket depth.
#pragma once
#include <string>

#include "input/Brackets.h"
#include "input/Source.h"
#include "input/Tokens.h"

// Longest name; a longer one is cut with the warning "too long - chopped".
// Strings and comments have no limit.
constexpr int MAX_TOKEN_TEXT = 300;

// The source line counter is `current_line` of the message routines: the lexer
// advances it at every newline it skips, so reports quote the line being read.
// The return counter is the number of characters waiting in the character
// source to be read again (they are not echoed twice).
class lexer_t : public charsource_t {
 public:
  // Reads one token. `previous_type` is the type of the token before it in the
  // statement (a quote after a name, number or closing bracket is a transpose);
  // `has_tokens` tells whether the statement holds tokens already.
  void next(int previous_type, bool has_tokens);

  // State kept from token to token. echo_mode and end_of_input live in the
  // character source.
  int echo_line_start = 1;  // 1 when the next token must open an echo line
  int echo_depth = 0;       // open loops and conditionals while echo is on
  brackets_t brackets;      // fed with every one-character token

  // Facts about the token just read.
  std::string text;
  std::string spelling;  // the source characters of a number or a string
  int type = T_OTHER;
  int blank_before = 0;      // blanks preceded it
  int row_break_before = 0;  // a matrix row ended before it (newline, ; or comment in [ ] or { })
  int bracket_before = -1;   // innermost open bracket before it, -1 when none
  // Set when the token begins at bracket depth 0 with a newline, a comma or a
  // comment: after a statement's last token, the statement had no semicolon.
  int display = 0;

 private:
  // No token has begun on the current source line yet.
  bool line_start = true;

  bool skip_continuation();
  bool directive_follows();
  int skip_space();
  bool operator_follows();
  void read_name();
  bool read_number();
  void read_string();
  int read_escape();
  void read_other(int c, int previous_type, bool has_tokens, bool first_on_line);
  void read_line_text(int c, bool first_on_line);
  void skip_block_comment();
  void chopped();
};
