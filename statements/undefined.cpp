// Variables read where they may hold no value: the check around each read.
#include "statements/undefined.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <vector>

#include "driver/base/messages.h"
#include "symbols/Datatype.h"

namespace {

// The lines of the M-file being translated, read again when the file
// changes (another file, or the same name written anew).
const std::string& source_text(int line) {
  static std::string file;
  static struct stat seen;
  static std::vector<std::string> lines;
  static const std::string none;
  struct stat now = {};
  stat(current_file, &now);
  if (file != current_file || now.st_size != seen.st_size ||
      now.st_mtim.tv_sec != seen.st_mtim.tv_sec || now.st_mtim.tv_nsec != seen.st_mtim.tv_nsec) {
    file = current_file;
    seen = now;
    lines.clear();
    std::ifstream in(current_file);
    for (std::string text; std::getline(in, text);) lines.push_back(text);
  }
  return line >= 1 && line <= int(lines.size()) ? lines[line - 1] : none;
}

bool word_char(char c) { return std::isalnum((unsigned char)c) || c == '_'; }

// Tokens around a read that leave the variable a plain value: an operand,
// an argument or the right side of an assignment. Anything else (x(i),
// x.r, c[k], &x, an output list) is left alone.
const char* const before_read[] = {"(", ",", "=", "+", "-", "*", "/", "<", ">", "==", "!=", "<=",
                                   ">=", "|", "||", "&&", "!", "\n", nullptr};
const char* const after_read[] = {")", ",", ";", "\n", "+", "-", "*", "/", "<", ">", "==",
                                  "!=", "<=", ">=", "&", "|", "||", "&&", nullptr};

bool one_of(const tokens_t& t, int k, const char* const* words) {
  for (; *words; words++)
    if (!std::strcmp(t.gettext(k), *words)) return true;
  return false;
}

// The name of the call whose argument list holds position k, or null.
const char* enclosing_call(const tokens_t& t, int k) {
  int depth = 0;
  for (int j = k - 1; j >= 0; j--) {
    if (t.is(j, ")")) depth++;
    if (t.is(j, "(") && depth-- == 0) return j > 0 && t.istype(j - 1, T_NAME) ? t.gettext(j - 1) : nullptr;
  }
  return nullptr;
}

// Statements whose variables a called function writes through references:
// output lists (/*[a,b]=*/f(x,i_o,a,b)).
bool writes_through_calls(const tokens_t& t) {
  for (int k = 0; k < t.gettop(); k++)
    if (t.is(k, "i_o") || t.is(k, "/*")) return true;
  return false;
}

bool ends_with(const char* text, const char* tail) {
  std::size_t n = std::strlen(text), m = std::strlen(tail);
  return n >= m && !std::strcmp(text + n - m, tail);
}

// The variable of a for statement: the name after "for (" (a counting
// loop), "forelem(" or, for a %#scalar variable, the loop's opening line.
bool loop_variable(const tokens_t& t, int k) {
  if (!t.istype(k, T_NAME) || k == 0) return false;
  const char* before = t.gettext(k - 1);
  return !std::strcmp(before, "for (") || ends_with(before, "forelem(") ||
         (ends_with(before, ") {\n") && !std::strncmp(before, "for (", 5));
}

}  // namespace

std::string undefined_message(const std::string& name, int line, int column) {
  return "'" + name + "' undefined near line " + std::to_string(line) + ", column " +
         std::to_string(column);
}

int source_column(int line, const std::string& name, int nth, const std::string& after) {
  const std::string& text = source_text(line);
  std::size_t from = after.empty() ? 0 : text.find(after);
  from = from == std::string::npos ? 0 : from + after.size();
  bool quoted = false;
  for (std::size_t k = from; k < text.size(); k++) {
    if (text[k] == '%' && !quoted) break;
    if (text[k] == '\'' && (quoted || k == 0 || !(word_char(text[k - 1]) || text[k - 1] == ')' ||
                                                   text[k - 1] == ']' || text[k - 1] == '\'')))
      quoted = !quoted;
    if (quoted || text.compare(k, name.size(), name) != 0) continue;
    if ((k > 0 && word_char(text[k - 1])) || word_char(text[k + name.size()])) continue;
    if (nth-- == 0) return int(k) + 1;
  }
  return 0;
}

std::string read_check(const parser_t& p, int k) {
  const tokens_t& t = p.statement;
  const char* name = t.gettext(k);
  int e = p.table->lookup(name, SYM_ANY_VARIABLE);
  // The structure of a field assignment (FW(s,"a") = v, FW(SW(s,2),"a") = v)
  // is written, not read.
  bool written = t.is(k - 1, "(") && (t.is(k - 2, "FW") || t.is(k - 2, "SW"));
  if (p.scan_only || e < 0 || p.valued.count(name) || written) return "";
  int kind = p.table->entry_kind(e), type = p.table->entry_info(e).type_code;
  // An input holds no value when the caller gave fewer; globals are set elsewhere.
  if (!(kind & (SYM_LOCAL | SYM_INPUT)) || (kind & (SYM_GLOBAL | SYM_SHARED_GLOBAL)) ||
      (type >= 0 && (type & SCALAR_BIT)))
    return "";
  bool alone = k == 0 && t.gettop() == 1;  // a statement that is the name: x or x;
  if (!alone && (k == 0 || !one_of(t, k - 1, before_read) || !one_of(t, k + 1, after_read)))
    return "";
  if (writes_through_calls(t)) return "";
  const char* call = enclosing_call(t, k);
  if (call && (!std::strcmp(call, "argname") || !std::strcmp(call, "clear"))) return "";
  return undefined_at(t, k);
}

std::string undefined_at(const tokens_t& t, int k) {
  std::string name = t.gettext(k);
  int line = t.getline(k), nth = 0;
  for (int j = 0; j < k; j++)
    if (t.istype(j, T_NAME) && t.is(j, name.c_str()) && t.getline(j) == line) nth++;
  return undefined_message(name, line, source_column(line, name, nth));
}

namespace {

// The statement that opened the only open block, an if, while or switch at
// the function's own level: its condition runs whenever it is reached.
bool top_condition(const parser_t& p) {
  if (p.blocks.size() != 1) return false;
  const char* first = p.statement.gettext(0);
  return !std::strcmp(first, "if ") || !std::strcmp(first, "while ") || !std::strcmp(first, "mswitch (");
}

}  // namespace

void note_valued(parser_t& p) {
  const tokens_t& t = p.statement;
  for (int k = 0; k < t.gettop(); k++)
    if (loop_variable(t, k)) p.valued.insert(t.gettext(k));
  if (!p.blocks.empty() && !top_condition(p)) return;
  // A statement that runs on every path and checked a read has stopped the
  // program unless the variable holds a value: later reads need no check.
  // Reads after && or || may not run.
  std::vector<std::string> checked;
  for (int k = 0; k < t.gettop() && !t.is(k, "&&") && !t.is(k, "||"); k++)
    if (t.istype(k, T_NAME) && !read_check(p, k).empty()) checked.push_back(t.gettext(k));
  p.valued.insert(checked.begin(), checked.end());
  // A field assignment gives its structure a value: FW(SW(s,2),"a") = v.
  int k = 0;
  while ((t.is(k, "FW") || t.is(k, "SW")) && t.is(k + 1, "(")) k += 2;
  if (k > 0 && t.istype(k, T_NAME)) p.valued.insert(t.gettext(k));
  if (!t.istype(0, T_NAME)) return;
  if (t.is(1, "=") || (t.is(1, "(") && t.find("=") > 1)) p.valued.insert(t.gettext(0));
}
