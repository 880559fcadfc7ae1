// Function header: the signature of `function [a,b] = f(x,varargin)` into the unit record and the symbol table.
#include <string>

#include "statements/steps.h"
#include "statements/xline.h"

namespace {

// Declares one argument; varargin and varargout are cells and mark the record.
// A variable that a directive before the header declared (%#scalar n) becomes
// the argument and keeps its type.
int declare_argument(parser_t& p, const char* name, int kind) {
  int declared = p.table->lookup(name, SYM_LOCAL);
  if (declared >= 0) {
    p.table->entry_kind(declared) = kind;
    return declared;
  }
  // An output that is also an input (function [x, n] = f(x)) is the value
  // parameter x and the reference output x__o at once.
  int input = p.table->lookup(name, SYM_INPUT);
  if (input >= 0 && (kind & SYM_OUTPUT)) {
    p.table->entry_kind(input) |= SYM_OUTPUT;
    return input;
  }
  symbol_info info;
  info.type_code = p.default_type;
  std::string n = name;
  if (n == "varargin" || n == "varargout") {
    info.type_code |= CELL_BIT;
    if (n == "varargin") p.info.has_varargin = 1;
    else p.info.has_varargout = 1;
  }
  return p.table->add(name, kind, info);
}

}  // namespace

void translate_header(parser_t& p) {
  tokens_t& t = p.statement;
  t.del(0, 1);
  if (t.istype(0, '[') && t.istype(2, ']') && t.is(3, "=")) {
    t.del(2, 1);
    t.del(0, 1);
  }
  int e = t.find("=");
  int last = t.gettop();
  p.info.type_code = p.function_type_code;
  p.header_marker = 1;
  p.brace_depth++;
  int n_in = e < 0 ? (last - 2) / 2 : (last - e - 3) / 2;
  p.info.n_in = n_in;
  for (int i = 0; i < n_in; i++) declare_argument(p, t.gettext(e < 0 ? 2 + 2 * i : e + 3 + 2 * i), SYM_INPUT);
  const char* result = "x_M";
  if (t.istype(0, '[')) {
    p.info.n_out = (e - 1) / 2;
    for (int k = 1; k < e - 1; k += 2)
      p.outputs.push_back(declare_argument(p, t.gettext(k), SYM_OUTPUT | SYM_LOCAL));
  } else if (e >= 0) {
    p.info.n_out = 1;
    result = t.gettext(0);
    declare_argument(p, result, SYM_RESULT | SYM_LOCAL);
  }
  symbol_info info;
  info.type_code = datatypes.default_type();
  p.table->add(result, SYM_RESULT, info);
  set_function_name(p, t.gettext(e < 0 ? 0 : e + 1), t.getline(0));
}
