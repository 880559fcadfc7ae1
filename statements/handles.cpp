// Function handles: @name and anonymous functions @(x) expr become C++ values.
#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "expressions/expr.h"
#include "statements/outline.h"
#include "statements/reader.h"
#include "statements/steps.h"
#include "statements/xline.h"
#include "symbols/listings.h"

// M text as a C++ string literal: "it's" -> "\"it's\"".
std::string cpp_string(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

namespace {

// The variable that stands for parameter `name` of an anonymous function in
// its body; every anonymous function of the function binds its own copy.
std::string parameter_variable(const std::string& name) { return "zvp_" + name; }

// The end (exclusive) of an anonymous function's body that begins at `from`:
// the first ",", row break, line end or unmatched closing bracket outside brackets.
int body_end(const tokens_t& t, int from) {
  int depth = 0;
  for (int k = from; k < t.gettop(); ++k) {
    int type = t.gettype(k);
    if (type == '(' || type == '[' || type == '{') {
      depth++;
    } else if (type == ')' || type == ']' || type == '}') {
      if (depth-- == 0) return k;
    } else if (depth == 0 && (type == ',' || t.is(k, "semi") || t.is(k, "\n"))) {
      return k;
    }
  }
  return t.gettop();
}

// The body's call of a function that gives no value (@() disp(x)): the body
// is then a statement of its own.
bool calls_without_value(parser_t& p, const tokens_t& body) {
  if (!body.istype(0, T_NAME)) return false;
  int e = entry_of(*p.table, body.gettext(0));
  if (e < 0 || (p.table->entry_kind(e) & SYM_ANY_VARIABLE)) return false;
  if (body.gettop() > 1 && !(body.istype(1, '(') && closing_bracket(body, 1) == body.gettop() - 1))
    return false;
  return p.table->entry_info(e).n_out == 0;
}

// The parameters' variables: general values (varargin a cell), always set.
void declare_parameters(parser_t& p, const std::vector<std::string>& params) {
  for (const std::string& name : params) {
    std::string v = parameter_variable(name);
    note_kind(p, declare_variable(p, v.c_str()), name == "varargin");
    p.valued.insert(v);
  }
}

// Translates `body` (tokens ending with a line end) as the statement
// `result = body` (or as the body alone) and returns its C++ text; the
// statement being translated is kept aside meanwhile.
std::string translate_body(parser_t& p, const tokens_t& body, bool value) {
  tokens_t outer;
  outer.assign(p.statement);
  int display = p.lex.display, terminator = p.terminator, header = p.header_statement;
  tokens_t& t = p.statement;
  t.clear();
  if (value) {
    t.append("zv_anon_value", T_NAME);
    t.append("=", '=');
  }
  for (int k = 0; k <= body.gettop(); ++k) {
    t.append(body.gettext(k), body.gettype(k));
    t.set_spelling(t.gettop(), body.spelling(k));
  }
  p.lex.display = 0;
  translate_statement(p);
  std::ostringstream text;
  if (!p.scan_only) {
    int last = t.gettop();
    if (t.is(last - 1, ";")) last--;
    write_token_range(p, text, value ? 2 : 0, last);
  }
  t.assign(outer);
  p.lex.display = display;
  p.terminator = terminator;
  p.header_statement = header;
  return text.str();
}

// M: f = @(x) a*x + 1   ->
//   f=zl::anonymous_function("@(x) a * x + 1",1,[=](int zv_nin,const Mat* zv_in,int zv_nout,
//       Mat* zv_out) mutable {Mat zvp_x=zl::anon_input(zv_nin,zv_in,0); zv_out[0]=a*zvp_x+1.0;});
// The lambda copies the variables it uses when the handle is made, as M
// captures them; the parameters are variables of their own in the body.
void translate_anonymous(parser_t& p, int at) {
  tokens_t& t = p.statement;
  int close = closing_bracket(t, at + 1);
  if (close < 0) fatal_error_at(t.getline(at), "parse error: anonymous function parameters");
  int end = body_end(t, close + 1);
  if (end == close + 1) fatal_error_at(t.getline(at), "parse error: anonymous function without a body");
  std::string text = handle_text(t, at, end);
  std::vector<std::string> params;
  for (int k = at + 2; k < close; ++k) {
    if (t.istype(k, ',')) continue;
    if (!t.istype(k, T_NAME) || std::strchr(t.gettext(k), '.'))
      fatal_error_at(t.getline(k), "parse error: anonymous function parameter");
    params.push_back(t.gettext(k));
  }
  bool varargin = !params.empty() && params.back() == "varargin";
  tokens_t body;
  for (int k = close + 1; k < end; ++k) {
    std::string name = t.gettext(k);
    body.append(name.c_str(), t.gettype(k));
    body.set_spelling(body.gettop(), t.spelling(k));
    if (!t.istype(k, T_NAME) || (k > close + 1 && t.is(k - 1, "@"))) continue;
    std::string head = name.substr(0, name.find('.'));
    for (const std::string& q : params)
      if (head == q) {
        body.settext(body.gettop(), (parameter_variable(q) + name.substr(head.size())).c_str(), T_NAME);
        body.set_spelling(body.gettop(), name);
      }
  }
  body.append("\n", T_OTHER);
  declare_parameters(p, params);
  bool value = p.scan_only || !calls_without_value(p, body);
  std::string code = translate_body(p, body, value);
  std::ostringstream lambda;
  lambda << "zl::anonymous_function(" << cpp_string(text) << ","
         << (varargin ? -int(params.size()) : int(params.size()))
         << ",[=](int zv_nin,const Mat* zv_in,int zv_nout,Mat* zv_out) mutable {";
  for (std::size_t i = 0; i < params.size(); ++i) {
    bool rest = varargin && i + 1 == params.size();
    std::string v = parameter_variable(params[i]);
    lambda << (rest ? "Cell " : "Mat ") << v << (rest ? "=zl::anon_rest(" : "=zl::anon_input(")
           << "zv_nin,zv_in," << i << "); argname(" << v << ",\"" << params[i] << "\"); ";
  }
  lambda << "(void)zv_nin; (void)zv_in; (void)zv_nout; ";
  lambda << (value ? "zv_out[0]=" : "(void)zv_out; ") << code << ";})";
  t.del(at, end - at);
  t.ins(at, lambda.str().c_str(), T_OTHER);
}

// M: h = @sin  ->  h=ZV_FN(sin,"sin",1,-1,false);
// M: h = @f with function y = f(a, varargin)  ->  h=ZV_FN(f,"f",2,1,true);
void translate_named(parser_t& p, int at) {
  tokens_t& t = p.statement;
  std::string name = t.gettext(at + 1);
  if (name.find('.') != std::string::npos)
    fatal_error_at(t.getline(at), ("@" + name + ": handles of package functions are not supported").c_str());
  std::string code = "zl_handle";
  if (!p.scan_only) {
    symbol_type& table = *p.table;
    int e = table.lookup(name.c_str(), SYM_ANY_FUNCTION);
    if (e < 0 || datatypes.is_script(table.entry_info(e).type_code)) {
      if (table.lookup(name.c_str(), SYM_ANY_VARIABLE) >= 0)
        fatal_error_at(t.getline(at), ("@" + name + ": a handle of a name that is a variable here").c_str());
      e = resolve_name(p, at + 1, name.c_str());
    }
    const symbol_info r = table.entry_info(e);
    bool own = !(table.entry_kind(e) & SYM_RESERVED_FUNCTION);
    if (own) table.entry_kind(e) = SYM_CALLED;
    std::ostringstream cpp;
    int first = 1;
    print_name(table, cpp, first, none, none, e, 2, 1);
    int pack = r.has_varargin ? r.n_in - 1 : -1;
    code = "ZV_FN(" + cpp.str() + "," + cpp_string(name) + "," +
           std::to_string(r.has_varargin ? -r.n_in : r.n_in) + "," + std::to_string(pack) + "," +
           (own ? "true" : "false") + ")";
  }
  t.del(at, 2);
  t.ins(at, code.c_str(), T_OTHER);
}

// The name a string literal holds when it is an M name: "sq" -> sq.
std::string literal_name(const tokens_t& t, int k) {
  if (!t.istype(k, T_QUOTED)) return "";
  std::string text = t.gettext(k);
  if (text.size() < 3 || text[0] != '"') return "";
  std::string name = text.substr(1, text.size() - 2);
  return is_m_name(name) ? name : "";
}

// The functions that call the function given as their first argument.
bool takes_function(const std::string& name) {
  static const char* const names[] = {"cellfun", "arrayfun", "structfun", "fzero", "fminsearch",
                                      "fminbnd", "fminunc", "fsolve", "lsqnonlin", "integral",
                                      "quad", "quadgk", "quadl", "quadv", "ode45", "ode23",
                                      "ode15s", "bsxfun", nullptr};
  for (const char* const* n = names; *n; ++n)
    if (name == *n) return true;
  return false;
}

// cellfun's own names ('isempty', 'length', ...) stay texts: it answers them itself.
bool cellfun_name(const std::string& name) {
  static const char* const names[] = {"isempty", "islogical", "isnumeric", "isreal", "length",
                                      "ndims", "numel", "prodofsize", "size", "isclass", nullptr};
  for (const char* const* n = names; *n; ++n)
    if (name == *n) return true;
  return false;
}

// Replaces `count` tokens from `from` on by the statement that `text` reads
// as, without its line end.
void splice_text(tokens_t& t, int from, int count, const std::string& text) {
  tokens_t read;
  read_text_statement(text, t.getline(from), read);
  t.del(from, count);
  for (int k = 0; k < read.gettop(); ++k) {
    t.ins(from + k, read.gettext(k), read.gettype(k));
    t.set_spelling(from + k, read.spelling(k));
    t.set_line(from + k, read.getline(k));
  }
}

// The arguments of inline(expr) without argument names: the identifiers of
// expr not followed by "(", other than the constants, in alphabetical order;
// x when there are none.
std::vector<std::string> inline_arguments(const std::string& formula, int line) {
  static const char* const constants[] = {"i", "j", "pi", "Inf", "inf", "NaN", "nan",
                                          "NA", "e", "eps", nullptr};
  tokens_t read;
  read_text_statement(formula, line, read);
  std::vector<std::string> names;
  for (int k = 0; k < read.gettop(); ++k) {
    if (!read.istype(k, T_NAME) || read.istype(k + 1, '(')) continue;
    std::string n = read.gettext(k);
    n = n.substr(0, n.find('.'));
    bool constant = false;
    for (const char* const* c = constants; *c; ++c) constant |= n == *c;
    if (!constant && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  if (names.empty()) names.push_back("x");
  return names;
}

// M: f = inline('a*x + b', 'x', 'a')  ->  f = zl::as_inline("a*x + b", @(x, a) a*x + b)
// An inline object is an anonymous function that shows and answers as inline.
// Returns false for arguments other than literal texts.
bool translate_inline(tokens_t& t, int k) {
  int close = closing_bracket(t, k + 1);
  std::vector<std::string> args;
  for (int a = k + 4; a < close; a += 2) {
    if (!t.istype(a - 1, ',') || literal_name(t, a).empty()) return false;
    args.push_back(literal_name(t, a));
  }
  if (close != k + 3 && args.empty()) return false;
  std::string formula = literal_text(t, k + 2);
  if (args.empty()) args = inline_arguments(formula, t.getline(k));
  std::string text = "@(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i];
  text += ") " + formula;
  t.del(k + 3, close - (k + 3));
  t.ins(k + 3, ",", ',');
  splice_text(t, k + 4, 0, text);
  t.settext(k, "zl::as_inline", T_OTHER);
  return true;
}

// M: z = 2 * eval('x + 1')  ->  z = 2 * (x + 1)
// A literal eval inside an expression is the value of its text (the reader
// has put a whole statement eval(...) in place). Returns false for a text of
// several statements or an assignment, left to the run-time error.
bool translate_eval(parser_t& p, int k) {
  tokens_t& t = p.statement;
  std::string text = literal_text(t, k + 2);
  tokens_t read;
  if (!read_text_statement(text, t.getline(k), read)) return false;
  if (read.find("=") >= 0) return false;
  splice_text(t, k, 4, "(" + text + ")");
  return true;
}

// A function named by a literal text where M takes a function:
// M: str2func('sq')  ->  @sq      M: cellfun('upper', c)  ->  cellfun(@upper, c)
// (cellfun's legacy names stay texts; feval('sq', x) goes to the program's
// feval dispatcher, which names its targets).
void literal_functions(parser_t& p) {
  tokens_t& t = p.statement;
  for (int k = 0; k + 2 < t.gettop(); ++k) {
    if (!t.istype(k, T_NAME) || !t.istype(k + 1, '(') || !t.istype(k + 2, T_QUOTED)) continue;
    std::string callee = t.gettext(k), name = literal_name(t, k + 2);
    if (p.table->lookup(callee.c_str(), SYM_ANY_VARIABLE) >= 0) continue;
    if ((callee == "inline" || callee == "inline_") && translate_inline(t, k)) continue;
    if (callee == "eval" && t.istype(k + 3, ')') && translate_eval(p, k)) continue;
    std::string text = literal_text(t, k + 2);
    if (callee == "str2func" && t.istype(k + 3, ')') && text.compare(0, 2, "@(") == 0) {
      splice_text(t, k, 4, text);  // M: str2func('@(x) x + 1')  ->  @(x) x + 1
      continue;
    }
    if (name.empty()) continue;
    if (callee == "str2func" && t.istype(k + 3, ')')) {
      t.del(k, 4);
      t.ins(k, "@", T_OTHER);
      t.ins(k + 1, name.c_str(), T_NAME);
    } else if (takes_function(callee) && !(callee == "cellfun" && cellfun_name(name))) {
      t.del(k + 2, 1);
      t.ins(k + 2, "@", T_OTHER);
      t.ins(k + 3, name.c_str(), T_NAME);
    }
  }
}

}  // namespace

void translate_handles(parser_t& p) {
  tokens_t& t = p.statement;
  literal_functions(p);
  for (int k = 0; k < t.gettop(); ++k) {
    if (!t.is(k, "@") || t.istype(k, T_QUOTED)) continue;
    if (t.istype(k + 1, '(')) translate_anonymous(p, k);
    else if (t.istype(k + 1, T_NAME)) translate_named(p, k);
    else fatal_error_at(t.getline(k), "parse error near '@'");
  }
}
