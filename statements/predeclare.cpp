// Variables known before the first statement: a read-ahead over the function's
// statements declares every name that it assigns anywhere.
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "statements/reader.h"
#include "statements/steps.h"

namespace {

bool is_keyword(const tokens_t& t, int k) {
  static const char* const words[] = {"function", "if",     "elseif", "else",   "while",
                                      "switch",   "case",   "otherwise", "end", "return",
                                      "break",    "continue", nullptr};
  if (!t.istype(k, T_NAME)) return false;
  for (const char* const* w = words; *w; w++)
    if (t.is(k, *w)) return true;
  return false;
}

// Names in the order of their first assignment, which is the order of the
// declarations and of a structure's fields.
struct name_list {
  std::vector<std::string> order;
  std::set<std::string> seen;
  void insert(const std::string& name) {
    if (seen.insert(name).second) order.push_back(name);
  }
};

// The names that one statement assigns: x = ..., x(i) = ..., s.f = ...,
// [a, b] = ..., for k = ...; and the names a global or persistent
// statement shares instead.
void assigned_names(const tokens_t& t, name_list& names, std::set<std::string>& shared) {
  if (t.istype(0, T_NAME) && (t.is(0, "global") || t.is(0, "persistent"))) {
    for (int k = 1; k <= t.gettop(); k++)
      if (t.istype(k, T_NAME)) shared.insert(t.gettext(k));
    return;
  }
  if (t.istype(0, T_NAME) && t.is(0, "for")) {
    int k = t.istype(1, '(') ? 2 : 1;
    if (t.istype(k, T_NAME)) names.insert(t.gettext(k));
    return;
  }
  // An assignment is a statement with "=", as the statement translator tells it.
  if (is_keyword(t, 0) || t.find("=") < 0) return;
  if (t.istype(0, T_NAME)) {
    names.insert(t.gettext(0));
    return;
  }
  if (!t.istype(0, '[')) return;
  int depth = 0;
  for (int k = 0; k <= t.gettop() && !(depth == 0 && k > 0); k++) {
    int type = t.gettype(k);
    if (type == '(' || type == '[' || type == '{') depth++;
    if (type == ')' || type == ']' || type == '}') depth--;
    bool element_start = t.istype(k - 1, '[') || t.istype(k - 1, ',');
    if (depth == 1 && element_start && t.istype(k, T_NAME)) names.insert(t.gettext(k));
  }
}

}  // namespace

// M reads a name that the function assigns anywhere as that variable, also
// where the read comes first in the text (a loop that looks back at last
// round's value), and also when a function of that name exists. The read-ahead
// uses its own reader state over the same file and leaves the input where it
// was; what it reads is translated later by the statement loop.
void predeclare_variables(parser_t& p, std::istream& in) {
  parser_t ahead;
  ahead.scan_only = 1;
  ahead.function_type_code = p.function_type_code;
  ahead.info.type_code = p.info.type_code;
  ahead.statement.assign(p.pending);
  std::streampos resume = in.tellg();
  int line = current_line;
  ahead.lex.attach(in);
  ahead.lex.seek(p.lex.tell());
  std::ostringstream echo;
  name_list names;
  std::set<std::string> shared;
  // A function that a script defines ends at its own end: the script's
  // statements after it are not its own.
  int depth = 1;
  while (!ahead.lex.end_of_input && (!p.script_function || depth > 0)) {
    read_statement(ahead, in, echo);
    depth += block_step(ahead.statement);
    assigned_names(ahead.statement, names, shared);
  }
  in.clear();
  in.seekg(resume);
  current_line = line;
  // A field assignment (s.a = v) assigns its structure.
  for (const std::string& name : names.order) {
    std::string base = name.substr(0, name.find('.'));
    if (shared.count(base) || p.table->lookup(base.c_str(), SYM_ANY_VARIABLE) >= 0) continue;
    declare_variable(p, base.c_str());
  }
}
