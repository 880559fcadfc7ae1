// Identifier resolution: variables against functions, translation of called functions, c{:} expansion and varargin packing.
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "expressions/expr.h"
#include "statements/steps.h"
#include "statements/undefined.h"

namespace {

const char module[] = "xline";

}  // namespace

// The entry of a name, a variable before a function of the same name.
int entry_of(const symbol_type& table, const char* name) {
  int e = table.lookup(name, SYM_ANY_VARIABLE);
  return e >= 0 ? e : table.lookup(name, SYM_ANY);
}

namespace {

bool is_variable(const symbol_type& table, int e) {
  return (table.entry_kind(e) & SYM_ANY_VARIABLE) != 0;
}

bool is_function(const symbol_type& table, int e) {
  return !is_variable(table, e) && (table.entry_kind(e) & SYM_ANY_FUNCTION) != 0;
}

bool undetermined(const symbol_type& table, int e) {
  return datatypes.is_script(table.entry_info(e).type_code);
}

// nargin, nparms and nargout as calls or as values; feval.
void usage_flags(parser_t& p, int k, const char* name) {
  bool call = p.statement.is(k + 1, "(");
  if (!std::strcmp(name, "nargin") || !std::strcmp(name, "nparms")) {
    if (call) p.info.uses_nargin_call = 1;
    else p.nargin_var = 1;
  } else if (!std::strcmp(name, "nargout")) {
    if (call) p.info.uses_nargout_call = 1;
    else p.nargout_var = 1;
  } else if (!std::strcmp(name, "feval")) {
    p.info.uses_feval = 1;
  }
}

// The project makes the callee known: first its summary only, then, while its
// kind is still open, its full translation.
int ask_project(parser_t& p, int k, const char* name) {
  int saved = current_line;
  current_line = p.statement.getline(k);
  p.project->unit(name, false, *p.table, true);
  int e = entry_of(*p.table, name);
  if (e < 0 || undetermined(*p.table, e)) p.project->unit(name, false, *p.table, false);
  current_line = saved;
  e = entry_of(*p.table, name);
  zv_assert(e >= 0, module);
  return e;
}

}  // namespace

// The entry of the identifier at k, asking the project for unknown names.
int resolve_name(parser_t& p, int k, const char* name) {
  symbol_type& table = *p.table;
  int e = entry_of(table, name);
  if (e < 0 || (is_function(table, e) && undetermined(table, e))) e = ask_project(p, k, name);
  return e;
}

namespace {

// The cell indexes that c{lo:step:hi} takes: lo, lo+step, ... up to hi.
bool constant_range(const tokens_t& t, int k, std::vector<long>& index, int& end) {
  if (!t.is(k, "colon") || !t.is(k + 1, "(")) return false;
  double v[3];
  std::string s;
  int pos = k + 2;
  for (int i = 0; i < 3; i++) {
    pos = read_constant(t, pos, v[i], s);
    if (pos < 0 || !t.is(pos, i < 2 ? "," : ")")) return false;
    pos++;
  }
  if (!t.is(pos, ")")) return false;
  end = pos;
  for (double x = v[0]; v[1] != 0 && (v[1] > 0 ? x <= v[2] : x >= v[2]); x += v[1])
    index.push_back(static_cast<long>(x));
  return true;
}

struct token {
  const char* text;
  int type;
};

// Inserts tokens one by one, so that every bracket is a token of its own for
// the bracket tracking of later scans; returns the position after them.
int insert_tokens(tokens_t& t, int pos, std::initializer_list<token> list) {
  for (const token& k : list) t.ins(pos++, k.text, k.type);
  return pos;
}

// One element c{i} of a cell, c.br(i), which also reaches the cell that a
// general value holds.
int insert_element(tokens_t& t, int pos, const std::string& name, long i) {
  std::string number = std::to_string(i);
  return insert_tokens(t, pos, {{name.c_str(), T_NAME}, {".br", T_QUOTED}, {"(", '('},
                                {number.c_str(), T_OTHER}, {")", ')'}});
}

// The element list that replaces c{:} in argument `arg` of a call to a
// function with `n` inputs (`v`: the last is varargin): c.br(1),c.br(2),...
// and, for varargin, the remaining elements spliced into the packed list,
// splice(c(ramp(j,c.size()))).
int insert_elements(tokens_t& t, int pos, const std::string& name, int n, int arg, bool v) {
  for (int j = 0; j <= n - arg; j++) {
    if (j > 0) t.ins(pos++, ",", ',');
    if (!v || j != n - arg) {
      pos = insert_element(t, pos, name, j + 1);
      continue;
    }
    std::string number = std::to_string(j + 1);
    pos = insert_tokens(t, pos, {{"splice", T_OTHER}, {"(", '('}, {name.c_str(), T_NAME}, {"(", '('},
                                 {"ramp", T_OTHER}, {"(", '('}, {number.c_str(), T_OTHER},
                                 {",", ','}, {name.c_str(), T_NAME}, {".size", T_OTHER}, {"(", '('},
                                 {")", ')'}, {")", ')'}, {")", ')'}, {")", ')'}});
  }
  return pos;
}

}  // namespace

bool is_m_name(const std::string& s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

namespace {

// The identifier at k calls a value rather than a function: a variable that
// may hold a function handle (any but a cell), or feval, which calls its
// first argument (except inside the generated feval dispatcher, where feval
// is the dispatcher calling itself by name).
bool called_value(const parser_t& p, int k) {
  const char* name = p.statement.gettext(k);
  if (!std::strcmp(name, "feval")) return std::strcmp(p.name, "feval") != 0;
  int e = p.table->lookup(name, SYM_ANY_VARIABLE);
  return e >= 0 && !(p.table->entry_info(e).type_code & CELL_BIT);
}

// The brace index c{..} at k is a whole element of the list of the call or
// literal at `call`, and that list's length is known only when it runs: a
// literal [..] or {..} (BR, CL), the varargin of a function (its last input),
// or, for c{:}, the arguments of a value that may be a function handle.
bool takes_any_count(parser_t& p, int call, int k) {
  const tokens_t& t = p.statement;
  int close = closing_bracket(t, k + 2);
  bool opens = k == call + 2, ends = false;
  for (const char* sep : {",", "semi", "\n"}) opens = opens || t.is(k - 1, sep);
  for (const char* sep : {",", ")", "semi", "\n"}) ends = ends || t.is(close + 1, sep);
  if (!opens || !ends) return false;
  if (t.is(call, "BR") || t.is(call, "CL")) return true;
  if (called_value(p, call)) return t.is(k + 3, "c_p") && t.is(k + 4, ")");
  int e = entry_of(*p.table, t.gettext(call));
  if (e < 0) return false;
  const symbol_info& r = p.table->entry_info(e);
  if (!r.has_varargin) return false;
  int starts[MAX_ARGUMENTS + 1];
  int count = argument_list(p, call + 1, starts);
  return count > 0 && argument_position(p, k, starts, count) >= r.n_in;
}

// M: [a c{:}]  {c{i}}  printf(f, c{k})  ->  BR(a,splice(c))  CL(splice(c(i)))
// printf(..,splice(c(k))): the elements of c that the index names, one by one,
// as many as it names. Returns the position of the last token.
int splice_elements(tokens_t& t, int k, const std::string& name) {
  if (t.is(k + 3, "c_p") && t.is(k + 4, ")")) {
    t.del(k, 5);
    return insert_tokens(t, k, {{"splice", T_OTHER}, {"(", '('}, {name.c_str(), T_NAME}, {")", ')'}}) - 1;
  }
  int close = closing_bracket(t, k + 2);
  t.del(k + 1, 1);
  t.ins(close, ")", ')');
  insert_tokens(t, k, {{"splice", T_OTHER}, {"(", '('}});
  return close + 2;
}

// The bracket that encloses position k opens the arguments of a field
// (s.f(...), p.parse(...)): a value that may be a function handle or a
// method of an object.
bool field_arguments(const tokens_t& t, int k) {
  int depth = 0;
  for (int j = k - 1; j > 0; j--) {
    if (t.istype(j, ')') || t.istype(j, ']') || t.istype(j, '}')) depth++;
    if (!(t.istype(j, '(') || t.istype(j, '[') || t.istype(j, '{')) || depth-- > 0) continue;
    return t.istype(j, '(') && t.istype(j - 1, T_FIELD);
  }
  return false;
}

// M: g(c{:}) -> g(c.br(1),c.br(2),c.br(3))    M: h(a,c{:}) with h(a,varargin) -> h(a,splice(c))
// Returns the position of the last token that replaced the list.
int expand_cell(parser_t& p, int k) {
  tokens_t& t = p.statement;
  if (!t.is(k + 1, ".br") || !t.is(k + 2, "(")) return k;
  std::string name = t.gettext(k);
  std::vector<long> index;
  int end = 0;
  if (constant_range(t, k + 3, index, end)) {
    // M: [c{1:2}] = f(x): each element is an output of its own, zl::out(c.br(1)),...
    bool output = t.is(k - 2, "zl::out") && t.is(k - 1, "(") && t.is(end + 1, ")");
    if (output) k -= 2, end += 1;
    t.del(k, end + 1 - k);
    int pos = k;
    for (size_t j = 0; j < index.size(); j++) {
      if (j > 0) t.ins(pos++, ",", ',');
      if (output) pos = insert_tokens(t, pos, {{"zl::out", T_OTHER}, {"(", '('}});
      pos = insert_element(t, pos, name, index[j]);
      if (output) t.ins(pos++, ")", ')');
    }
    return pos - 1;
  }
  int call = enclosing_index(p, k);
  if (call >= 0 && takes_any_count(p, call, k)) return splice_elements(t, k, name);
  if (!t.is(k + 3, "c_p") || !t.is(k + 4, ")")) return k;
  // M: s.f(c{:}): a handle or a method the field holds takes any count.
  if (field_arguments(t, k)) return splice_elements(t, k, name);
  int n = 9, arg = 1;
  bool v = false;
  if (call >= 0) {
    int e = entry_of(*p.table, t.gettext(call));
    zv_assert(e >= 0, module);
    const symbol_info& r = p.table->entry_info(e);
    int starts[MAX_ARGUMENTS + 1];
    int count = r.n_in > 0 ? argument_list(p, call + 1, starts) : 0;
    int a = count > 0 ? argument_position(p, k, starts, count) : 0;
    if (r.n_in > 0 && a <= r.n_in) {
      n = r.n_in;
      arg = a;
      v = r.has_varargin != 0;
    }
  }
  t.del(k, 5);
  return insert_elements(t, k, name, n, arg, v) - 1;
}

// The argument list of the call whose "(" is at `open` holds c{:} as a whole
// argument, c a variable.
bool holds_whole_cell_list(const parser_t& p, int open) {
  const tokens_t& t = p.statement;
  int close = closing_bracket(t, open), depth = 0;
  for (int a = open + 1; a < close; a++) {
    bool starts = depth == 0 && (a == open + 1 || t.istype(a - 1, ','));
    if (t.istype(a, '(') || t.istype(a, '[') || t.istype(a, '{')) depth++;
    if (t.istype(a, ')') || t.istype(a, ']') || t.istype(a, '}')) depth--;
    if (starts && t.istype(a, T_NAME) && t.istype(a + 1, '{') && t.is(a + 2, ":") && t.istype(a + 3, '}') &&
        (a + 4 == close || t.istype(a + 4, ',')) && p.table->lookup(t.gettext(a), SYM_ANY_VARIABLE) >= 0)
      return true;
  }
  return false;
}

// M: apply('sq', 3), where apply calls feval(fname, x): a string that names a
// function file of the search path makes that function a feval target, as
// %#call sq does, so that the feval dispatcher reaches it. Names built at run
// time still need %#call. The generated dispatchers, whose cases are such
// strings, name only functions that are targets already.
void string_names_function(parser_t& p, int k) {
  for (const char* dispatcher : {"feval", "nargin", "nargout"})
    if (!std::strcmp(p.name, dispatcher)) return;
  std::string text = p.statement.gettext(k);
  std::string name = text.size() > 2 ? text.substr(1, text.size() - 2) : "";
  if (!is_m_name(name)) return;
  symbol_type& table = *p.table;
  int e = entry_of(table, name.c_str());
  if (e >= 0 ? !is_function(table, e) : !p.project->function_file(name.c_str())) return;
  e = resolve_name(p, k, name.c_str());
  const symbol_info record = table.entry_info(e);
  if (!is_function(table, e) || record.type_code != p.function_type_code) return;
  table.entry_kind(e) = SYM_CALLED;
  table.add(name.c_str(), SYM_FEVAL, record);
}

// M: y = x + nosuch(x, 3)  ->  C++: y=x+zl::undefined("'nosuch' undefined near line 3, column 9")
// A name that is neither a variable, a function of the file or the library,
// nor an M-file of the search path stops the program when the line runs, as
// in M (code on a path never taken still runs); the call and its arguments
// give way to the error. The translator says so as a warning.
bool undefined_name(parser_t& p, int& k, const std::string& name) {
  tokens_t& t = p.statement;
  if (entry_of(*p.table, name.c_str()) >= 0 || p.project->has_m_file(name.c_str())) return false;
  if (!p.scan_only) {
    int saved = current_line;
    current_line = t.getline(k);
    show_error((name + ".m not found: the program stops with '" + name + "' undefined if it runs this line").c_str());
    current_line = saved;
  }
  std::string call = "zl::undefined(" + cpp_string(undefined_at(t, k)) + ")";
  int end = t.is(k + 1, "(") ? closing_bracket(t, k + 1) : k;
  t.del(k, end - k + 1);
  t.ins(k, call.c_str(), T_OTHER);
  return true;
}

}  // namespace

void resolve_identifiers(parser_t& p) {
  tokens_t& t = p.statement;
  bool call_directive = is_name(t, 0, "call");
  for (int k = 0; k < t.gettop(); k++) {
    if (t.istype(k, T_QUOTED)) string_names_function(p, k);
    if (!t.istype(k, T_NAME)) continue;
    std::string name = t.gettext(k);
    if (undefined_name(p, k, name)) continue;
    usage_flags(p, k, name.c_str());
    int e = resolve_name(p, k, name.c_str());
    bool value = (name == "nargin" || name == "nargout") && !t.is(k + 1, "(");
    if (!value && is_function(*p.table, e)) p.table->entry_kind(e) = SYM_CALLED;
    if (call_directive) {
      symbol_info record = p.table->entry_info(e);
      p.table->add(name.c_str(), SYM_FEVAL, record);
    } else if (is_variable(*p.table, e)) {
      k = expand_cell(p, k);
    }
  }
}

namespace {

// The number of outputs a call passes after its i_o marker (at `io`), up to
// the call's closing bracket.
int output_count(const tokens_t& t, int io) {
  int count = 0, depth = 0;
  for (int k = io + 1; k < t.gettop() && depth >= 0; k++) {
    if (t.istype(k, '(') || t.istype(k, '[') || t.istype(k, '{')) depth++;
    if (t.istype(k, ')') || t.istype(k, ']') || t.istype(k, '}')) depth--;
    if (depth == 0 && t.is(k, ",")) count++;
  }
  return count;
}

// The inputs of the call at k end at the i_o marker of its outputs, or at
// the "," before it: the marker's position, -1 without outputs.
int outputs_marker(const tokens_t& t, const int* starts, int n) {
  return t.is(starts[n], "i_o") ? starts[n] : t.is(starts[n] + 1, "i_o") ? starts[n] + 1 : -1;
}

// The variable at k is called or indexed in a form that only a call takes:
// more than two arguments, outputs, or arguments spread from a cell.
bool value_call(const parser_t& p, int k, const int* starts, int n) {
  const tokens_t& t = p.statement;
  if (n > 2 || outputs_marker(t, starts, n) >= 0) return true;
  for (int j = k + 2; j < starts[n]; j++)
    if (t.is(j, "splice")) return true;
  return false;
}

// The variable at k is the target of an assignment: x(i, j, k) = v.
bool assigned_element(const tokens_t& t, int k) {
  if (k != 0) return false;
  int close = closing_bracket(t, k + 1);
  return close > 0 && t.is(close + 1, "=");
}

// M: y = h(a, b, c)      ->  y=zl::call_or_index(h,zl::args_of(a,b,c))
// M: [m, i] = h(x)       ->  zl::call_into(h,zl::args_of(x),i_o,m,i)
// M: y = feval(f, x)     ->  y=zl::call_value(f,zl::args_of(x))
// M: y = h(c{:})         ->  y=zl::call_or_index(h,zl::args_of(splice(c)))
// The value at k (or feval's first argument) is called, or indexed when it
// is not a function handle.
void call_value(parser_t& p, int k, const int* starts, int n, bool feval) {
  tokens_t& t = p.statement;
  int io = outputs_marker(t, starts, n);
  int close = closing_bracket(t, k + 1);
  int inputs_end = io >= 0 ? (t.is(io - 1, ",") ? io - 1 : io) : close;
  const char* function = io >= 0 ? "zl::call_into" : feval ? "zl::call_value" : "zl::call_or_index";
  if (feval) {
    // feval ( f , a , b )  ->  function ( f , zl::args_of ( a , b ) )
    int first_end = n > 1 ? starts[1] - 1 : inputs_end;
    t.ins(inputs_end, ")", ')');
    if (io >= 0 && io == inputs_end) t.ins(inputs_end + 1, ",", ',');
    if (n > 1) {
      insert_tokens(t, first_end + 1, {{"zl::args_of", T_OTHER}, {"(", '('}});
    } else {
      insert_tokens(t, first_end, {{",", ','}, {"zl::args_of", T_OTHER}, {"(", '('}});
    }
    t.settext(k, function, T_OTHER);
    return;
  }
  // h ( a , b )  ->  function ( h , zl::args_of ( a , b ) )
  t.ins(inputs_end, ")", ')');
  if (io >= 0 && io == inputs_end) t.ins(inputs_end + 1, ",", ',');  // h(i_o,a,b)
  std::string name = t.gettext(k);
  t.del(k, 2);
  insert_tokens(t, k, {{function, T_OTHER}, {"(", '('}, {name.c_str(), T_NAME}, {",", ','},
                       {"zl::args_of", T_OTHER}, {"(", '('}});
}

}  // namespace

// M: f(1, 2, 3) with function y = f(a, b)  ->  zl::call_error("f: function called with too many inputs")
// The library's records name its longest forms, not every form it has: only
// the program's own functions are counted.
// A call with more inputs or outputs than a function of the program takes is
// M's error when it runs; a variable indexed with more than two subscripts is
// an array of more dimensions than the runtime holds.
void check_call_counts(parser_t& p) {
  tokens_t& t = p.statement;
  for (int k = t.gettop() - 1; k >= 0; k--) {
    if (!t.istype(k, T_NAME) || !t.istype(k + 1, '(')) continue;
    // M: nargin(h) of a value (a handle, a name in a variable)  ->  zl::nargin_of(h)
    if (t.is(k, "nargin") && std::strcmp(p.name, "nargin") != 0 && !t.istype(k + 2, T_QUOTED) &&
        !t.istype(k + 2, ')')) {
      t.settext(k, "zl::nargin_of", T_OTHER);
      continue;
    }
    if (t.is(k, "feval") && std::strcmp(p.name, "feval") != 0) {
      // feval('name', ...) is the dispatcher's own call.
      int starts[MAX_ARGUMENTS + 1];
      int n = argument_list(p, k + 1, starts);
      if (n >= 1 && !t.istype(k + 2, T_QUOTED)) call_value(p, k, starts, n, true);
      continue;
    }
    int e = entry_of(*p.table, t.gettext(k));
    if (e < 0) continue;
    const symbol_info& r = p.table->entry_info(e);
    bool own_function = is_function(*p.table, e) && r.type_code == p.function_type_code &&
                        !(p.table->entry_kind(e) & SYM_RESERVED_FUNCTION);
    if (!is_variable(*p.table, e) && !own_function) continue;
    int starts[MAX_ARGUMENTS + 1];
    int n = argument_list(p, k + 1, starts);
    if (is_variable(*p.table, e)) {
      // An assignment A(i, j, k) = v, or such an element as an output
      // (zl::out(A(i, j, k))), stays an index of the variable.
      if (!called_value(p, k) || !value_call(p, k, starts, n) || assigned_element(t, k) ||
          (k >= 2 && t.is(k - 2, "zl::out")))
        continue;
      call_value(p, k, starts, n, false);
      continue;
    }
    int io = outputs_marker(t, starts, n);
    int outputs = io >= 0 ? output_count(t, io) : 1;
    const char* what = n > r.n_in && !r.has_varargin ? "inputs"
                       : outputs > std::max(r.n_out, 1) && !r.has_varargout ? "outputs" : nullptr;
    if (!what) continue;
    std::string message = std::string(t.gettext(k)) + ": function called with too many " + what;
    t.del(k, closing_bracket(t, k + 1) + 1 - k);
    t.ins(k, ("zl::call_error(\"" + message + "\")").c_str(), T_OTHER);
  }
}

// M: f(a,x,y) with f(a,varargin)  ->  f(a,(CL(x),y))      M: f(a,c{:})  ->  f(a,c)
// M: f(a) with f(a,varargin)      ->  f(a,Cell()), an empty varargin
void pack_varargin(parser_t& p) {
  tokens_t& t = p.statement;
  for (int k = 0; k < t.gettop(); k++) {
    if (!t.istype(k, T_NAME) || !t.is(k + 1, "(")) continue;
    int e = entry_of(*p.table, t.gettext(k));
    if (e < 0 || is_variable(*p.table, e) || !p.table->entry_info(e).has_varargin) continue;
    int n = p.table->entry_info(e).n_in;
    if (n < 1) fatal_error_at(t.getline(k), "nargin/varargin internal error");
    int starts[MAX_ARGUMENTS + 1];
    int m = argument_list(p, k + 1, starts);
    if (m == n - 1) {
      int end = starts[m];  // the closing bracket or the i_o marker of the outputs
      bool outputs = t.is(end, "i_o");
      if (outputs) t.ins(end, ",", ',');
      t.ins(end, "Cell()", T_OTHER);
      if (!outputs && m > 0) t.ins(end, ",", ',');
      continue;
    }
    if (m < n) continue;
    int s = starts[n - 1];
    if (m == n && t.is(s, "splice") && closing_bracket(t, s + 1) + 1 == starts[m]) {
      // M: h(a, c{:}): the cell itself is the varargin.
      t.del(closing_bracket(t, s + 1), 1);
      t.del(s, 2);
      continue;
    }
    t.ins(starts[m], ")", ')');
    t.ins(m > n ? starts[n] - 1 : starts[m], ")", ')');
    t.ins(s, "(", '(');
    t.ins(s + 1, "CL", T_OTHER);
    t.ins(s + 2, "(", '(');
  }
}

namespace {

// The record of the function named at position k, or null for anything else.
const symbol_info* function_record(const parser_t& p, int k) {
  const tokens_t& t = p.statement;
  if (!t.istype(k, T_NAME)) return nullptr;
  int e = entry_of(*p.table, t.gettext(k));
  if (e < 0 || is_variable(*p.table, e)) return nullptr;
  return &p.table->entry_info(e);
}

// The position of the ")" that closes the "(" at `open`.
int closing(const tokens_t& t, int open) {
  int depth = 0;
  for (int k = open; k < t.gettop(); k++) {
    if (t.istype(k, '(')) depth++;
    if (t.istype(k, ')') && --depth == 0) return k;
  }
  return -1;
}

// The output elements between `from` and `to` (exclusive), split at commas
// outside brackets: their first and last positions.
std::vector<std::pair<int, int>> output_elements(const tokens_t& t, int from, int to) {
  std::vector<std::pair<int, int>> list;
  int depth = 0, start = from;
  for (int k = from; k <= to; k++) {
    if (k == to || (depth == 0 && t.istype(k, ','))) {
      if (k > start) list.push_back({start, k - 1});
      start = k + 1;
      continue;
    }
    if (t.istype(k, '(') || t.istype(k, '[') || t.istype(k, '{')) depth++;
    if (t.istype(k, ')') || t.istype(k, ']') || t.istype(k, '}')) depth--;
  }
  return list;
}

// out = cell.br(i); for each element taken from the cell, before position `pos`.
int copy_from_cell(parser_t& p, int pos, const std::vector<std::vector<token_copy>>& outs,
                   const std::string& cell) {
  tokens_t& t = p.statement;
  for (size_t i = 0; i < outs.size(); i++) {
    t.ins(pos++, " ", T_OTHER);
    for (const token_copy& c : outs[i]) t.ins(pos++, c.text.c_str(), c.type);
    t.ins(pos++, "=", '=');
    pos = insert_element(t, pos, cell, static_cast<long>(i) + 1);
    t.ins(pos++, ";", ';');
  }
  return pos;
}


// M: c = f(x) with function varargout = f(x)  ->  c=f(x)[1];
void first_of_varargout(parser_t& p) {
  tokens_t& t = p.statement;
  const symbol_info* r = function_record(p, 2);
  if (!r || !r->has_varargout || r->n_out != 1) return;
  int end = t.is(3, "(") ? closing(t, 3) : 2;
  if (end > 0 && t.is(end + 1, ";"))
    insert_tokens(t, end + 1, {{"[", '['}, {"1", T_OTHER}, {"]", ']'}});
}

// The outputs of a multiple assignment past the named outputs of the callee.
std::vector<std::vector<token_copy>> varargout_elements(
    const tokens_t& t, const std::vector<std::pair<int, int>>& elements, int named) {
  std::vector<std::vector<token_copy>> outs;
  for (size_t i = named; i < elements.size(); i++) {
    outs.emplace_back();
    for (int k = elements[i].first; k <= elements[i].second; k++)
      outs.back().push_back({t.gettext(k), t.gettype(k)});
  }
  return outs;
}

}  // namespace

// M: [a,b] = f(x) with function varargout = f(x)
//   -> {double zv_nargout=nargout_val; nargout_val=2.0; nargout_set=1;
//       varargout_f=f(x); nargout_val=zv_nargout;}; a=varargout_f.br(1); b=varargout_f.br(2);
// The outputs past the named ones of a function with varargout come from the
// cell that it returns in varargout; with one output, c = f(x) takes its first element.
void distribute_varargout(parser_t& p) {
  tokens_t& t = p.statement;
  if (t.is(1, "=") && t.istype(0, T_NAME)) first_of_varargout(p);
  if (!t.is(0, "/*")) return;
  int call = t.find("*/") + 1;
  const symbol_info* r = function_record(p, call);
  int io = t.find("i_o");
  int close = t.is(call + 1, "(") ? closing(t, call + 1) : -1;
  if (!r || !r->has_varargout || io < 0 || close < 0) return;
  auto elements = output_elements(t, io + 2, close);
  int named = r->n_out - 1, count = static_cast<int>(elements.size());
  if (count < named) return;
  std::string cell = std::string("varargout_") + t.gettext(call);
  p.table->entry_info(declare_variable(p, cell.c_str())).type_code |= CELL_BIT;
  auto outs = varargout_elements(t, elements, named);
  int from = named == 0 ? (t.is(io - 1, ",") ? io - 1 : io) : elements[named].first;
  t.del(from, close - from);  // f(x,i_o,a,b) -> f(x) or f(x,i_o,a,b,c) -> f(x,i_o,a,cell)
  if (named > 0) t.ins(from++, cell.c_str(), T_NAME);
  t.ins(from + 1, "; nargout_val=zv_nargout;}", T_OTHER);
  if (named == 0) {
    t.ins(call, "=", '=');
    t.ins(call, cell.c_str(), T_NAME);
  }
  t.ins(call, ("{double zv_nargout=nargout_val; nargout_val=" + std::to_string(count) +
               ".0; nargout_set=1; ").c_str(), T_OTHER);
  copy_from_cell(p, t.find("; nargout_val=zv_nargout;}") + 2, outs, cell);
}

// M: isequal(c{:})  ->  feval(@isequal, c{:})
// A whole list c{:} among the arguments of a function that takes a fixed
// number of inputs: the call goes through the function's handle, which takes
// as many arguments as the list holds when it runs, as M's call does.
void call_with_cell_list(parser_t& p) {
  tokens_t& t = p.statement;
  if (!std::strcmp(p.name, "feval")) return;  // the generated dispatcher passes its list on as it is
  for (int k = t.gettop() - 1; k >= 0; k--) {
    if (!t.istype(k, T_NAME) || !t.istype(k + 1, '(') || t.is(k, "feval")) continue;
    if (k > 0 && (t.is(k - 1, "@") || t.istype(k - 1, T_FIELD))) continue;
    int e = entry_of(*p.table, t.gettext(k));
    if (e < 0 || is_variable(*p.table, e) || p.table->entry_info(e).has_varargin ||
        !(p.table->entry_kind(e) & (SYM_ANY_FUNCTION | SYM_RESERVED_FUNCTION)))
      continue;
    if (!holds_whole_cell_list(p, k + 1)) continue;
    std::string name = t.gettext(k);
    int line = t.getline(k);
    t.settext(k, "feval", T_NAME);
    insert_tokens(t, k + 2, {{"@", T_OTHER}, {name.c_str(), T_NAME}, {",", ','}});
    for (int j = k + 2; j <= k + 4; j++) t.set_line(j, line);
  }
}

