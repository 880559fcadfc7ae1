// Statement translator: the order of work for one statement, the dispatch on its first token, and assignments.
#include "statements/xline.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "expressions/command_forms.h"
#include "expressions/expr.h"
#include "statements/steps.h"

void set_function_name(parser_t& p, const char* text, int line) {
  if (std::strlen(text) > static_cast<size_t>(parser_t::MAX_FUNCTION_NAME)) {
    char msg[400];
    std::snprintf(msg, sizeof msg, "function name %.300s is longer than %d characters", text,
                  parser_t::MAX_FUNCTION_NAME);
    if (line > 0) fatal_error_at(line, msg);
    fatal_error(msg);
  }
  std::strcpy(p.name, text);
}

bool is_name(const tokens_t& t, int k, const char* word) {
  return t.istype(k, T_NAME) && t.is(k, word);
}

void put_text(parser_t& p, const char* text) { p.statement.ins_before_last(text, T_OTHER); }

int declare_variable(parser_t& p, const char* name) {
  symbol_info info;
  info.type_code = p.default_type;
  return p.table->add(name, SYM_LOCAL, info);
}

void note_kind(parser_t& p, int entry, bool cell) {
  std::string name = p.table->entry_name(entry);
  int& code = p.table->entry_info(entry).type_code;
  if (!cell) {
    p.plain_values.insert(name);
    code &= ~CELL_BIT;
  } else if (!p.plain_values.count(name)) {
    code |= CELL_BIT;
  }
}

// The lists and counters that for loops walk ("%s_%s_v%d", "%s_%s_i%d").
static bool loop_holder(const parser_t& p, const std::string& n) {
  for (const char* kind : {"_v", "_i"}) {
    std::string tail = std::string("_") + p.name + kind;
    std::size_t at = n.rfind(tail);
    if (at != std::string::npos && at + tail.size() < n.size() &&
        n.find_first_not_of("0123456789", at + tail.size()) == std::string::npos)
      return true;
  }
  return false;
}

std::vector<int> known_variables(const parser_t& p, bool locals, bool globals) {
  const int local_kinds = SYM_LOCAL | SYM_DECLARED | SYM_INPUT | SYM_OUTPUT;
  const int global_kinds = SYM_GLOBAL | SYM_SHARED_GLOBAL;
  std::vector<int> vars;
  for (int e = 0; e <= p.table->last_entry(); e++) {
    int kind = p.table->entry_kind(e);
    bool wanted = (kind & global_kinds) ? globals : locals && (kind & local_kinds);
    if (wanted && !std::strchr(p.table->entry_name(e), '.') && !loop_holder(p, p.table->entry_name(e)))
      vars.push_back(e);
  }
  return vars;
}

int read_constant(const tokens_t& t, int pos, double& value, std::string& text) {
  text.clear();
  if (t.istype(pos, '-') && t.is(pos, "-")) {
    text = "-";
    pos++;
  }
  if (!t.istype(pos, T_NUMBER)) return -1;
  text += t.gettext(pos);
  value = std::strtod(text.c_str(), nullptr);
  return pos + 1;
}

namespace {

bool is_declaration(const tokens_t& t) {
  if (!t.istype(1, T_NAME) || !t.istype(0, T_NAME)) return false;
  if (t.is(0, "cell") || t.is(0, "scalar") || t.is(0, "declare")) return true;
  return datatypes.find(t.gettext(0)) >= 0;
}

// A file whose first real statement is not a function header is a script: it
// shares the workspace of its caller. Type, define and call directives are
// comments to M, so they may stand before a function header.
void detect_script(parser_t& p) {
  const tokens_t& t = p.statement;
  if (p.info.type_code != TYPE_UNSET) return;
  bool directive = is_declaration(t) || is_name(t, 0, "define") || is_name(t, 0, "call");
  bool real = t.gettop() >= 1 && !t.istype(0, T_COMMENT) && !directive;
  if (!real && !p.lex.end_of_input) return;
  p.header_marker = 1;
  p.info.type_code = datatypes.script_type();
  if (p.workspace) p.table->merge(*p.workspace, 1);
}

// M: [y] = f(x)  ->  y = f(x)
void drop_single_output_brackets(tokens_t& t) {
  if (t.istype(0, '[') && t.istype(2, ']') && t.is(3, "=")) {
    t.del(2, 1);
    t.del(0, 1);
  }
}

// The names that the statement assigns: `x = ...`, `x(i) = ...`, each name of
// `[a, b] = ...` and the variable of `for x = ...`.
bool assigned_here(const tokens_t& t, int k) {
  if (t.find("=") < 0) return false;
  if (k == 0) return true;
  if (k == 1 && is_name(t, 0, "for")) return true;
  if (!t.istype(0, '[')) return false;
  int depth = 0;
  for (int j = 0; j < k; j++) {
    if (t.istype(j, '[') || t.istype(j, '(') || t.istype(j, '{')) depth++;
    if (t.istype(j, ']') || t.istype(j, ')') || t.istype(j, '}')) depth--;
    if (depth == 0) return false;
  }
  return depth == 1 && (t.istype(k - 1, '[') || t.istype(k - 1, ','));
}

// A define name takes its value; a numeric value becomes a number token. A
// variable keeps its name, as in M: `stdout = 5` or `char = 'x'` name variables
// (their C++ names differ from the library's, see cpp_name).
void substitute_defines(parser_t& p) {
  tokens_t& t = p.statement;
  for (int k = 0; k < t.gettop(); k++) {
    if (!t.istype(k, T_NAME)) continue;
    if (p.table->lookup(t.gettext(k), SYM_ANY_VARIABLE) >= 0 || assigned_here(t, k)) continue;
    int e = p.table->lookup(t.gettext(k), SYM_DEFINE_FROM);
    if (e < 0 || e >= p.table->last_entry()) continue;
    const char* value = p.table->entry_name(e + 1);
    bool number = (*value >= '0' && *value <= '9') || (*value == '.' && value[1] >= '0' &&
                                                       value[1] <= '9');
    t.settext(k, value, number ? T_NUMBER : T_NAME);
  }
}

// The value of a case is an expression of its own: in `case {2,3}` the brace
// opens a cell literal, not an index of a cell named case.
void case_literal_pass(parser_t& p) {
  tokens_t& t = p.statement;
  if (!is_name(t, 0, "case") || t.is(1, "=")) {
    literal_pass(p);
    return;
  }
  t.del(0, 1);
  literal_pass(p);
  t.ins(0, "case", T_NAME);
}

// The branches that token 0 selects; the first match wins.
void dispatch(parser_t& p, bool assignment) {
  tokens_t& t = p.statement;
  if (is_name(t, 0, "par_run")) translate_par_run(p);
  else if (is_name(t, 0, "par_sync")) translate_par_sync(p);
  else if (is_name(t, 0, "else")) translate_else(p);
  else if (is_name(t, 0, "elseif")) translate_elseif(p);
  else if (is_name(t, 0, "if") || is_name(t, 0, "while")) translate_if_while(p);
  else if (is_name(t, 0, "global")) translate_global(p);
  else if (is_name(t, 0, "persistent")) translate_persistent(p);
  else if (is_name(t, 0, "define")) translate_define(p);
  else if (is_declaration(t)) translate_declaration(p);
  else if (is_name(t, 0, "switch")) translate_switch(p);
  else if ((is_name(t, 0, "case") || is_name(t, 0, "otherwise")) && !t.is(1, "="))
    translate_case(p);
  else if (is_name(t, 0, "end")) translate_end(p);
  else if (is_name(t, 0, "do")) translate_do(p);
  else if (is_name(t, 0, "until")) translate_until(p);
  else if (is_name(t, 0, "unwind_protect")) translate_unwind_protect(p);
  else if (is_name(t, 0, "unwind_protect_cleanup")) translate_unwind_cleanup(p);
  else if (is_name(t, 0, "try")) translate_try(p);
  else if (is_name(t, 0, "catch")) translate_catch(p);
  else if (t.istype(0, T_COMMENT)) translate_comment(p);
  else if (t.istype(0, T_SHELL)) translate_shell(p);
  else if (is_name(t, 0, "return")) translate_return(p);
  else if (is_name(t, 0, "for")) translate_for(p);
  else if (assignment) translate_assignment(p);
}

}  // namespace

// After a function's own end only comments and the next function may follow;
// anything else was the rest of an enclosing function.
static void refuse_code_after_end(const parser_t& p) {
  const tokens_t& t = p.statement;
  if (p.function_ended && t.gettop() >= 1 && !t.istype(0, T_COMMENT) && !is_name(t, 0, "end"))
    fatal_error_at(t.getline(0),
                   "statement after the end of function %s: nested functions are not supported",
                   p.name);
}

void translate_statement(parser_t& p) {
  tokens_t& t = p.statement;
  outputs_into_cell_list(p);
  call_with_cell_list(p);
  translate_handles(p);
  refuse_code_after_end(p);
  field_tokens(p);
  bool assignment = t.find("=") >= 0;
  p.header_statement = is_name(t, 0, "function");
  p.terminator = 1;
  if (p.header_statement) {
    translate_header(p);
    return;
  }
  detect_script(p);
  drop_single_output_brackets(t);
  substitute_defines(p);
  quote_assert_arguments(p);
  if (is_name(t, 0, "if") || is_name(t, 0, "while") || is_name(t, 0, "until")) {
    t.ins(1, "(", '(');
    t.ins_before_last(")", ')');
  }
  note_search_path(p);
  run_expression_passes(p);
  substitute_optimiser_call(p);
  name_print_usage(p);
  name_mfilename(p);
  show_bare_toc(p);
  complete_load_bwmorph(p);
  case_literal_pass(p);
  unsupported_pass(p);
  command_form_pass(p);
  statement_only_forms(p);
  valued_forms(p);
  if (is_name(t, 0, "break") || is_name(t, 0, "continue")) translate_break(p);
  dispatch(p, assignment);
  if (is_name(t, 0, "save") || is_name(t, 0, "load")) translate_save_load(p);
  if (p.scan_only) return;
  resolve_identifiers(p);
  check_call_counts(p);
  pack_varargin(p);
  distribute_varargout(p);
  field_access_pass(p);
}
