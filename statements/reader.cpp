// Statement reader: separators and row markers in brackets, end keywords,
// control headers, elseif, the echo command and function boundaries.
#include "statements/reader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "driver/base/messages.h"

namespace {

// Two operands side by side: [a b], [1 (2)], [x' y], ['s' 't'], [a [1 2]].
// A name before ( or { is an index or a call, never two operands.
bool needs_separator(int previous, int type) {
  bool closed = previous == ')' || previous == ']' || previous == '}' || previous == '\'' ||
                previous == T_QUOTED;
  switch (type) {
    case T_NAME:
    case T_NUMBER:
    case T_QUOTED:
    case '[': return closed || previous == T_NAME || previous == T_NUMBER;
    case '(': return closed || previous == T_NUMBER;
    case '{': return closed;
    default: return false;
  }
}

bool is_symbol(const tokens_t& t, int k, const char* const* symbols) {
  for (; *symbols; symbols++)
    if (t.is(k, *symbols)) return true;
  return false;
}

bool is_word(const tokens_t& t, int k, const char* const* words) {
  return t.istype(k, T_NAME) && is_symbol(t, k, words);
}

const char* const block_openers[] = {"for", "if", "while", "switch", "do", "unwind_protect",
                                     "try", nullptr};
const char* const for_words[] = {"for", "parfor", nullptr};
const char* const lone_catch[] = {"catch", nullptr};
const char* const block_ends[] = {"elseif", "else", "end", nullptr};
// Keywords that make a statement of their own when they begin one: in
// "do x++" the loop body begins after do.
const char* const lone_keywords[] = {"do", "unwind_protect", "unwind_protect_cleanup", "try",
                                     nullptr};
const char* const end_synonyms[] = {"enddo",       "endfor",      "endif",
                                    "endwhile",    "endswitch",   "endfunction",
                                    "endparfor",   "end_unwind_protect", "end_try_catch",
                                    nullptr};

}  // namespace

// While echo is on, a block's source lines form one echo text: count the
// blocks open so that the echo line is closed only after the block's end.
static void count_echo_blocks(parser_t& p, int k) {
  lexer_t& lx = p.lex;
  if (!lx.echo_mode || !p.statement.istype(k, T_NAME)) return;
  if (is_word(p.statement, k, block_openers)) lx.echo_depth++;
  bool closer = p.statement.is(k, "end") || (k == 0 && p.statement.is(k, "until"));
  if (closer && lx.brackets.depth() == 0 && --lx.echo_depth < 0)
    fatal_error("parser_t: nested<0");
}

// M: if x disp(x)  ->  (if x) (disp(x))      M: if x then y=1  ->  (if x) (y=1)
// A control header ends where a second operand follows outside brackets; that
// operand opens the next statement. M: if (f (x)(1)) stays one statement.
static void split_header(parser_t& p, int k, int previous) {
  tokens_t& t = p.statement;
  if (!needs_separator(previous, t.gettype(k)) || t.gettop() < 2 || !is_word(t, 0, block_openers) ||
      p.lex.bracket_before != -1)
    return;
  if (!t.is(k, "then")) p.pending.append(t.gettext(k), t.gettype(k));
  t.settext(k, "\n", T_OTHER);
}

static bool is_white(int c) { return c > 0 && std::strchr(" \t\n\r\v\f", c); }

// Token k closes the parameter list of an anonymous function: @(x, y).
static bool closes_parameters(const tokens_t& t, int k) {
  if (!t.istype(k, ')')) return false;
  while (k > 0 && !t.istype(k, '(')) k--;
  return t.is(k - 1, "@");
}

// Inside [ ] and { }: M: [1 2; 3 4]  ->  [1 , 2 , semi , \n 3 , 4]
// The body of an anonymous function follows its parameters: {@(x) x + 1}.
// Returns the token's index after the insertions.
static int separate_elements(parser_t& p, int k, int previous) {
  tokens_t& t = p.statement;
  if (closes_parameters(t, k - 1)) return k;
  lexer_t& lx = p.lex;
  if (lx.row_break_before && previous != lx.bracket_before) {
    if (previous != ',') t.ins(k++, ",", ',');
    t.ins(k++, "semi", ';');
    t.ins(k++, ",", ',');
    t.ins(k++, "\n", T_OTHER);
    return k;
  }
  int type = t.gettype(k);
  // [a -b] holds two elements, [a >= -b] and [a' -b] one and two: a sign
  // begins an element only after an operand.
  bool sign = (t.is(k, "-") || t.is(k, "+")) && !is_white(lx.peekch()) &&
              needs_separator(previous, T_NAME);
  // [a (1)]  {x {x}}  {1 {2 3}}
  bool call = (type == '(' || type == '{') && (previous == T_NAME || previous == T_NUMBER);
  if ((lx.blank_before && sign) ||
      (lx.blank_before && call) || needs_separator(previous, type))
    t.ins(k++, ",", ',');
  return k;
}

static bool row_bracket(int c) { return c == '[' || c == '{'; }

// M: catch err      the variable that takes the error stays with catch
// M: catch disp(e)  ->  (catch) (disp(e)): the handler's first statement
// Returns whether the statement ended at catch, the tokens after it opening
// the next statement.
static bool split_catch(parser_t& p, int k) {
  tokens_t& t = p.statement;
  if (k < 1 || k > 2 || !is_word(t, 0, lone_catch) || t.is(k, "\n")) return false;
  if (k == 1 && t.istype(1, T_NAME)) return false;  // a lone name, if the line ends next
  for (int j = 1; j <= k; j++) p.pending.append(t.gettext(j), t.gettype(j));
  t.del(1, k);
  t.append("\n", T_OTHER);
  return true;
}

// Reads one token into the statement and shapes it; returns whether the
// statement ends with it. An operator token at depth 0 that follows another
// without a blank between them (the second of + =, + +) gets its index into
// `glued`.
static bool read_token(parser_t& p, int& previous, std::vector<int>& glued) {
  tokens_t& t = p.statement;
  lexer_t& lx = p.lex;
  lx.next(previous, t.gettop() >= 0);
  t.append(lx.text.c_str(), lx.type);
  int k = t.gettop();
  if (lx.type == T_NUMBER || lx.type == T_QUOTED) t.set_spelling(k, lx.spelling);
  // M: 3i  ->  3 * i   (but 3 i and a i stay apart)
  if (!lx.blank_before && !lx.row_break_before && previous == T_NUMBER && lx.type == T_NAME &&
      (lx.text == "i" || lx.text == "j")) {
    t.ins(k++, "*", T_OTHER);
    previous = T_OTHER;
  }
  // M: [1, 2, ]  ->  [1, 2]
  if (previous == ',' && lx.type == ']') {
    t.del(--k, 1);
    previous = k > 0 ? t.gettype(k - 1) : T_OTHER;
  }
  if (is_word(t, k, end_synonyms)) t.settext(k, "end", T_NAME);
  if (split_catch(p, k)) return true;
  count_echo_blocks(p, k);
  bool in_row = row_bracket(lx.bracket_before) &&
                (row_bracket(lx.brackets.innermost()) || lx.type == '(');
  if (in_row) k = separate_elements(p, k, previous);
  else split_header(p, k, previous);
  if (t.is(k, "elseif")) p.pending.append("if", T_NAME);
  static const char* const updating[] = {"+", "-", "*", "/", "^", "|", "&", nullptr};
  bool second = t.is(k, "=") || t.is(k, "+") || t.is(k, "-");
  if (lx.brackets.depth() == 0 && !lx.blank_before && k > 0 && second &&
      is_symbol(t, k - 1, updating))
    glued.push_back(k);
  previous = t.gettype(k);
  return t.is(k, "\n") || (lx.brackets.depth() == 0 && is_word(t, k, block_ends)) ||
         (k == 0 && is_word(t, k, lone_keywords));
}

static bool has(const std::vector<int>& list, int k) {
  return std::find(list.begin(), list.end(), k) != list.end();
}

// Copies tokens [from, to) of the statement to position `at`.
static void copy_tokens(tokens_t& t, int from, int to, int at) {
  for (int k = from; k < to; k++) {
    std::string text = t.gettext(k);
    int type = t.gettype(k);
    t.ins(at + k - from, text.c_str(), type);
  }
}

// M: x(i) += 2  ->  x(i) = x(i) + (2)      (also -= *= /= ^= |= &=)
// M: k++  ++k  ->  k = k + 1                (also --)
static void expand_update_operators(tokens_t& t, const std::vector<int>& glued) {
  int top = t.gettop();
  for (int k : glued) {
    if (!t.is(k, "=") || t.find("=") != k) continue;
    std::string op = t.gettext(k - 1);
    int type = t.gettype(k - 1);
    t.del(k - 1, 1);  // the "=" is at k - 1 now
    copy_tokens(t, 0, k - 1, k);
    t.ins(2 * k - 1, op.c_str(), type);
    t.ins(2 * k, "(", '(');
    t.ins_before_last(")", ')');
    return;
  }
  if (t.find("=") >= 0) return;
  bool postfix = top >= 3 && has(glued, top - 1) && t.is(top - 1, t.gettext(top - 2));
  bool prefix = top >= 3 && has(glued, 1) && t.is(1, t.gettext(0));
  if (!postfix && !prefix) return;
  int at = postfix ? top - 2 : 0;
  std::string op = t.gettext(at);
  int type = t.gettype(at);
  t.del(at, 2);
  int n = t.gettop();  // the target is tokens 0 to n - 1
  t.ins(n, "=", '=');
  copy_tokens(t, 0, n, n + 1);
  t.ins(2 * n + 1, op.c_str(), type);
  t.ins(2 * n + 2, "1.0", T_NUMBER);
}

// M: for (k = 1:n)  ->  for k = 1:n       M: parfor (k = 1:n, 4)  ->  for k = 1:n
static void loop_parentheses(tokens_t& t) {
  if (!is_word(t, 0, for_words) || !t.istype(1, '(')) return;
  int depth = 0, close = -1, comma = -1;
  for (int k = 1; k < t.gettop() && close < 0; k++) {
    if (t.istype(k, '(') || t.istype(k, '[') || t.istype(k, '{')) depth++;
    if (t.istype(k, ')') || t.istype(k, ']') || t.istype(k, '}')) {
      if (--depth == 0) close = k;
    }
    if (depth == 1 && t.is(k, ",") && comma < 0) comma = k;
  }
  if (close != t.gettop() - 1) return;
  if (comma < 0 || !t.is(0, "parfor")) comma = close;
  t.del(comma, close - comma + 1);
  t.del(1, 1);
}

// M: echo on / echo off   (echo off inside an echoed block is ignored)
static void echo_command(parser_t& p) {
  tokens_t& t = p.statement;
  lexer_t& lx = p.lex;
  if (!t.istype(0, T_NAME) || !t.is(0, "echo") || p.scan_only) return;
  if (t.is(1, "on")) {
    lx.echo_mode = 1;
    lx.echo_depth = 0;
  } else if (lx.echo_depth != 0) {
    show_error("parser: ignoring echo off inside loop");
  } else {
    // Echo stops at the end of the current line, at once when that line has
    // been closed already (the command ended its line).
    lx.echo_mode = lx.echo_line_start ? 0 : 2;
  }
}

// +1 for a statement that opens a block closed by an end keyword, -1 for one
// that closes a block, 0 otherwise.
int block_step(const tokens_t& t) {
  static const char* const opening[] = {"function", "if", "for", "parfor", "while", "switch",
                                        "try", "do", "unwind_protect", nullptr};
  static const char* const closing[] = {"end",       "endfunction",   "endif",
                                        "endfor",    "endparfor",     "endwhile",
                                        "endswitch", "end_try_catch", "end_unwind_protect",
                                        "until",     nullptr};
  if (!t.istype(0, T_NAME)) return 0;
  for (const char* const* w = opening; *w; w++)
    if (t.is(0, *w)) return 1;
  for (const char* const* w = closing; *w; w++)
    if (t.is(0, *w)) return -1;
  return 0;
}

// Reads over a function that a script defines, from its header at `start` to
// its own end, and leaves p's input after that end. A script's function must
// end with end or endfunction: without them the rest of the file would be its
// body.
static void skip_function(parser_t& p, std::istream& in, source_pos start, int start_line) {
  parser_t block;
  block.scan_only = 1;
  block.lex.attach(in);
  block.lex.seek(start);
  std::ostringstream echo;
  int depth = 0;
  current_line = start_line;
  do {
    if (block.lex.end_of_input)
      fatal_error_at(start_line, "a function defined in a script must end with 'end'");
    read_statement(block, in, echo);
    const tokens_t& t = block.statement;
    if (depth > 0 && t.istype(0, T_NAME) && t.is(0, "function"))
      fatal_error_at(t.getline(0), "nested functions are not supported");
    depth += block_step(t);
  } while (depth > 0);
  p.lex.seek(block.lex.tell());
  p.pending.assign(block.pending);
}

void read_statement(parser_t& p, std::istream& in, std::ostream& echo) {
  tokens_t& t = p.statement;
  lexer_t& lx = p.lex;
  lx.attach(in);
  lx.echo = &echo;
  t.assign(p.pending);
  p.pending.clear();
  int previous = t.lasttype();
  source_pos start = lx.tell();
  int start_line = current_line;
  std::vector<int> glued;
  while (!read_token(p, previous, glued)) continue;
  echo_command(p);
  bool header = t.istype(0, T_NAME) && t.is(0, "function");
  // A function defined in a script is translated on its own after the
  // script: remember where it starts and read on after its end.
  bool script = p.info.type_code != TYPE_UNSET && p.info.type_code != p.function_type_code;
  if (header && script) {
    p.local_functions.push_back({start, start_line});
    t.clear();
    skip_function(p, in, start, start_line);
    read_statement(p, in, echo);
    return;
  }
  // A second function header in a function file belongs to the next function:
  // leave the input at that header and end this function's statements. So
  // does a script's statement after the end of a function the script defines.
  bool script_resumes = p.script_function && p.function_ended && t.gettop() >= 0 &&
                        !t.istype(0, T_COMMENT) && !t.is(0, "\n");
  if ((p.info.type_code == p.function_type_code && header) || script_resumes) {
    lx.seek(start);
    current_line = start_line;
    lx.end_of_input = 1;
    p.more_functions = header;
    t.clear();
  }
  if (lx.end_of_input) p.pending.append("\n", T_OTHER);
  if (!t.is(t.gettop(), "\n")) t.append("\n", T_OTHER);
  loop_parentheses(t);
  if (t.istype(0, T_NAME) && t.is(0, "parfor")) t.settext(0, "for", T_NAME);
  if (!glued.empty()) expand_update_operators(t, glued);
  check_syntax(t);
  if (expand_literal_eval(p)) read_statement(p, in, echo);
}

bool read_text_statement(const std::string& text, int line, tokens_t& out) {
  parser_t reader;
  std::istringstream in(text + "\n");
  std::ostringstream echo;
  int saved = current_line;
  current_line = line;
  read_statement(reader, in, echo);
  out.assign(reader.statement);
  // What follows may only be empty statements (a trailing semicolon or blank).
  bool single = true;
  for (int guard = 0; !reader.lex.end_of_input && single && guard < 1000; guard++) {
    read_statement(reader, in, echo);
    single = reader.statement.gettop() < 1;
  }
  current_line = saved;
  for (int k = 0; k <= out.gettop(); k++) out.set_line(k, line);
  return single;
}
