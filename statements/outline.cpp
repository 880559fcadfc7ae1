// Statement output: tokens as C++ text, shown results, script includes, the function prologue and epilogue.
#include "statements/outline.h"

#include <fnmatch.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "expressions/expr.h"
#include "statements/steps.h"
#include "statements/undefined.h"
#include "symbols/listings.h"

namespace {

const char module[] = "outline";

bool function_file(const parser_t& p) {
  return p.info.type_code >= 0 && p.info.type_code == p.function_type_code;
}

// Sets nargin_val and nargout_val unless a caller fixed them.
void write_prologue(parser_t& p, std::ostream& out) {
  p.header_line = p.statement.getline(0);
  out << "double old_nargin=nargin_val; if (!nargin_set) nargin_val=";
  if (p.info.has_varargin) out << p.info.n_in - 1 << "+varargin.size();\n";
  else out << p.info.n_in << ".0;\n";
  out << "double old_nargout=nargout_val; if (!nargout_set) nargout_val=" << p.info.n_out
      << ".0;\n";
  out << "nargin_set=0; nargout_set=0;\n";
  out << "zl::call_t zv_call;\n";
  // Values arrive without their caller's name; M shows an argument under its
  // own. argname leaves scalars alone: a later %#scalar
  // directive may still make an argument a plain double.
  for (int e = -1;;) {
    p.table->next_of_kind(SYM_INPUT, e);
    if (e < 0) break;
    int first = 1;
    out << "argname(";
    print_name(*p.table, out, first, none, none, e, 2, 1);
    out << ",\"" << p.table->entry_name(e) << "\");\n";
  }
}

// An identifier in its C++ spelling; a function named without arguments is
// called. M: y = x + 1 with x perhaps unset   ->   C++: y=rd(x,"'x' undefined ...")+1.0
void write_identifier(const parser_t& p, std::ostream& out, int k) {
  const char* name = p.statement.gettext(k);
  int e = p.table->lookup(name, SYM_ANY_VARIABLE);
  if (e < 0) e = p.table->lookup(name, SYM_ANY);
  zv_assert(e >= 0, module);
  std::string check = read_check(p, k);
  if (!check.empty()) out << "rd(";
  int first = 1;
  print_name(*p.table, out, first, none, none, e, 2, 1);
  bool bare = p.statement.is(k + 1, "(");
  if (!std::strcmp(p.table->name_suffix(name, bare), "()")) out << "()";
  if (!check.empty()) out << ",\"" << check << "\")";
}

void write_token(const parser_t& p, std::ostream& out, int k) {
  const tokens_t& t = p.statement;
  const char* text = t.gettext(k);
  if (t.istype(k, T_QUOTED) && text[0] == '"') out << "TM(" << text << ")";
  else if (t.istype(k, T_NAME)) write_identifier(p, out, k);
  else out << text;
}

// Builtins whose call statement does a thing of its own: hist(x); draws the
// histogram whose counts y = hist(x) gives. Such a statement asks for no
// output, as the program's own functions' statements do, and shows nothing.
bool statement_form_differs(const parser_t& p, int e) {
  return (p.table->entry_kind(e) & SYM_RESERVED_FUNCTION) && std::strcmp(p.table->entry_name(e), "hist") == 0;
}

// A statement that calls a function without results shows nothing, as in M:
// disp(x) without a semicolon writes no "ans".
bool call_without_result(const parser_t& p) {
  int e = whole_call(p);
  return e >= 0 && (p.table->entry_info(e).n_out == 0 || statement_form_differs(p, e));
}

// M: f(x);  with function y = f(x)  ->  C++: {zl::no_output_t zv_call; f(x);}
// A call statement asks for no output: inside f, nargout is 0.
bool asks_no_output(const parser_t& p) {
  int e = whole_call(p);
  if (e < 0 || p.table->entry_info(e).n_out == 0) return false;
  if (p.table->entry_kind(e) & SYM_RESERVED_FUNCTION) return statement_form_differs(p, e);
  return true;
}

// The count is fixed once the arguments are worked out: a call of the
// program's own functions among them (f(g(x));) would take it, so such
// arguments are worked out first.
bool arguments_call_own_function(const parser_t& p) {
  const tokens_t& t = p.statement;
  for (int k = 1; k < t.gettop(); k++) {
    if (!t.istype(k, T_NAME) || p.table->lookup(t.gettext(k), SYM_ANY_VARIABLE) >= 0) continue;
    int f = p.table->lookup(t.gettext(k), SYM_ANY_FUNCTION);
    if (f >= 0 && !(p.table->entry_kind(f) & SYM_RESERVED_FUNCTION)) return true;
  }
  return false;
}

// M: f(g(x), y);  ->  C++: {auto&& zv_a1=g(x); auto&& zv_a2=y; zl::no_output_t zv_call; f(zv_a1,zv_a2);}
// A shown call (f(x) without a semicolon) also asks for none; its result,
// when the function sets one, is shown.
void write_call_without_output(parser_t& p, std::ostream& out, bool shown) {
  const tokens_t& t = p.statement;
  out << "{";
  if (!arguments_call_own_function(p)) {
    out << "zl::no_output_t zv_call; " << (shown ? "zorlibout<<( " : "");
    write_token_range(p, out, 0, t.gettop());
    out << (shown ? " )" : "") << ";}";
    return;
  }
  int starts[MAX_ARGUMENTS + 1];
  int n = argument_list(p, 1, starts);
  for (int a = 0; a < n; a++) {
    out << "auto&& zv_a" << a + 1 << "=";
    write_token_range(p, out, starts[a], a + 1 < n ? starts[a + 1] - 1 : starts[n]);
    out << "; ";
  }
  out << "zl::no_output_t zv_call; " << (shown ? "zorlibout<<( " : "");
  write_token_range(p, out, 0, 2);
  for (int a = 0; a < n; a++) out << (a ? "," : "") << "zv_a" << a + 1;
  out << ")" << (shown ? " )" : "") << ";}";
}

// A statement that is one name: a script is included in place, par_run
// starts a function, a shown name writes its display code. Returns false
// when the name is written as an ordinary statement.
bool write_single_name(parser_t& p, std::ostream& out) {
  const char* name = p.statement.gettext(0);
  int e = p.table->lookup(name, SYM_ANY_VARIABLE);
  if (e < 0) e = p.table->lookup(name, SYM_ANY);
  zv_assert(e >= 0, module);
  if (datatypes.is_script(p.table->entry_info(e).type_code)) {
    out << "#include \"" << cpp_file_name(*p.table, name) << "."
        << p.project->source_extension() << "\"\n";
  } else if (p.parallel_call) {
    out << "par_run(" << cpp_function_name(*p.table, name) << ");\n";
    p.parallel_call = 0;
  } else if (p.lex.display && !call_without_result(p)) {
    std::string check = read_check(p, 0);
    if (!check.empty()) {
      int first = 1;
      out << "rd(";
      print_name(*p.table, out, first, none, none, e, 2, 1);
      out << ",\"" << check << "\"); ";
    }
    print_display(*p.table, out, name);
    out << "\n";
  } else {
    return false;
  }
  return true;
}

}  // namespace

void write_token_range(const parser_t& p, std::ostream& out, int from, int to) {
  const tokens_t& t = p.statement;
  for (int k = from; k < to; k++) {
    // M: a - -b: the two signs stay apart, "a--b" would decrement.
    const char* text = t.gettext(k);
    if (k > from && (*text == '+' || *text == '-') && !t.istype(k - 1, T_NAME)) {
      const char* before = t.gettext(k - 1);
      if (*before && before[std::strlen(before) - 1] == *text) out << ' ';
    }
    write_token(p, out, k);
  }
}

namespace {

void write_tokens(parser_t& p, std::ostream& out) {
  tokens_t& t = p.statement;
  if (p.project && p.project->line_option())
    out << "#line " << t.getline(0) << " \"" << current_file << "\"\n";
  if (is_name(t, 0, "call")) {
    p.lex.display = 0;
    return;
  }
  int last = t.gettop();
  if (!p.scan_only && last == 1 && t.istype(0, T_NAME) && write_single_name(p, out)) return;
  bool shown = p.lex.display && !call_without_result(p);
  if (!p.scan_only && asks_no_output(p)) {
    write_call_without_output(p, out, shown);
  } else {
    if (shown) out << "zorlibout<<( ";
    if (!p.scan_only) write_token_range(p, out, 0, last);
    if (shown) out << " )";
    if (p.terminator) out << ";";
  }
  out << "\n";
  p.parallel_call = 0;  // par_run before anything but a single name runs it as usual
}

// The entries of the outputs, in the header's order.
std::vector<int> output_entries(const parser_t& p) {
  std::vector<int> entries = p.outputs;
  if (p.info.n_out != 1 || !p.outputs.empty()) return entries;
  for (int e = -1;;) {
    p.table->next_of_kind(SYM_RESULT, e);
    if (e < 0) break;
    if (p.table->entry_kind(e) & SYM_LOCAL) entries.push_back(e);
  }
  return entries;
}

// M: function [a,b] = f   ->   C++: output_check(a,1,"'a' undefined near line 1, column 11");
// An output that the caller asks for and the function never set is M's
// error, reported where the header names it.
void write_output_checks(const parser_t& p, std::ostream& out) {
  std::vector<int> entries = output_entries(p);
  for (std::size_t k = 0; k < entries.size(); k++) {
    std::string name = p.table->entry_name(entries[k]);
    if (name == "varargout") continue;
    int first = 1, column = source_column(p.header_line, name, 0, "function");
    out << "output_check(";
    print_name(*p.table, out, first, none, none, entries[k], 2, 1);
    out << "," << k + 1 << ",\"" << undefined_message(name, p.header_line, column) << "\");\n";
  }
}

// The return label, the outputs checked, the argument counts restored,
// outputs copied back, the return and, in a function file, the closing brace.
void write_epilogue(parser_t& p, std::ostream& out) {
  bool function = function_file(p);
  if (p.return_used) out << "return_from_" << cpp_name(p.name) << ": ";
  if (function) write_output_checks(p, out);
  if (function) out << "nargin_val=old_nargin; nargout_val=old_nargout;\n";
  int first = 1;
  print_list(*p.table, out, first, none, none, SYM_OUTPUT, 5, -1, false);
  first = 1;
  print_list(*p.table, out, first, none, none, SYM_RESULT, 15, -1, false);
  if (function) {
    out << "}\n\n";
    p.brace_depth--;
  }
  if (!p.blocks.empty()) {
    char msg[120];
    std::snprintf(msg, sizeof msg, "'%s' has no matching 'end'", p.blocks.back().word);
    fatal_error_at(p.blocks.back().line, msg);
  }
  if (p.brace_depth != 0) show_error("translate: brace!=0 at eof");
}

// The variables that clear('a', 'b*') names, when every argument is a
// string: the function's variables matching the names or patterns. Returns
// false for any other argument list.
bool named_variables(const parser_t& p, std::vector<int>& vars) {
  const tokens_t& t = p.statement;
  std::vector<std::string> names;
  int k = 2;
  for (; t.istype(k, T_QUOTED); k += 2) {
    std::string text = t.gettext(k);
    names.push_back(text.substr(1, text.size() - 2));
    if (!t.is(k + 1, ",")) break;
  }
  if (names.empty() || !t.is(k + 1, ")") || t.gettop() != k + 2) return false;
  for (int e : known_variables(p, true, true))
    for (const std::string& n : names)
      if (fnmatch(n.c_str(), p.table->entry_name(e), 0) == 0) {
        vars.push_back(e);
        break;
      }
  return true;
}

// M: clear, clear all, clear global  ->  clear(nop_M,a,b,...): the variables
// of the function known so far, its arguments included; clear all adds the
// globals, clear global takes only them. clear('a', 'b*') takes the function's
// variables of those names. Returns whether the statement is one of these.
bool write_clear(parser_t& p, std::ostream& out) {
  const tokens_t& t = p.statement;
  if (!t.is(0, "clear") || !t.is(1, "(")) return false;
  std::vector<int> vars;
  int close = t.is(2, "nop_M") || t.is(2, "nop_G") ? 3 : 2;
  if (t.is(close, ")") && t.gettop() == close + 1)
    vars = known_variables(p, !t.is(2, "nop_G"), close == 3);
  else if (!named_variables(p, vars))
    return false;
  int first = 0;
  out << "clear(nop_M";
  print_list(*p.table, out, first, none, none, SYM_ANY_VARIABLE, 8, -1, false, &vars);
  out << ");\n";
  // A cleared variable holds no value again: later reads are checked.
  for (int e : vars) p.valued.erase(p.table->entry_name(e));
  return true;
}

}  // namespace

// The entry of the function that the statement calls as a whole (f, f(...)),
// or -1 when the statement is anything else.
int whole_call(const parser_t& p) {
  const tokens_t& t = p.statement;
  if (!t.istype(0, T_NAME) || p.table->lookup(t.gettext(0), SYM_ANY_VARIABLE) >= 0) return -1;
  int e = p.table->lookup(t.gettext(0), SYM_ANY_FUNCTION);
  if (e < 0) e = p.table->lookup(t.gettext(0), SYM_RESERVED_FUNCTION);
  if (e < 0) return -1;
  if (t.gettop() == 1) return e;
  if (!t.is(1, "(")) return -1;
  int depth = 0, k = 1;
  for (; k < t.gettop(); k++) {
    if (t.is(k, "(")) depth++;
    if (t.is(k, ")") && --depth == 0) break;
  }
  return k == t.gettop() - 1 ? e : -1;
}

void write_statement(parser_t& p, std::ostream& out) {
  tokens_t& t = p.statement;
  if (p.header_marker) {
    out << "//$HEADER\n";
    p.header_marker = 0;
  }
  if (p.header_statement) {
    write_prologue(p, out);
  } else if (t.istype(0, T_NAME) && t.is(0, "whos")) {
    int first = 1;
    print_list(*p.table, out, first, none, none, SYM_ANY_VARIABLE, 13, -1, false);
    out << "\n";
  } else if (t.gettop() >= 1 && (p.scan_only || !write_clear(p, out))) {
    write_tokens(p, out);
    note_valued(p);
  }
  if (p.lex.end_of_input) write_epilogue(p, out);
}
