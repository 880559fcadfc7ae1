// Post-function wrappers: overloads of a generated function for fewer inputs or outputs, and its C++ head.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "driver/base/messages.h"
#include "output/Parser.h"
#include "symbols/listings.h"

namespace {

// The lists of one wrapper, written from the unit's symbol table; `first`
// carries the separator state through a parameter or argument list.
struct wrapper_writer {
  const symbol_type& table;
  std::ostream& out;
  const std::vector<int>* outputs;  // output entries in the header's order
  std::string F;  // the function's C++ name
  std::string R;  // its return type
  int n, m;

  void in_params(int& first, int k) {
    print_list(table, out, first, none, none, SYM_INPUT, 3, k, false);
  }
  void out_params(int& first, int j) {
    print_list(table, out, first, none, none, SYM_OUTPUT, 4, j, false, outputs);
  }
  // F(k inputs given, the rest junkM [, i_o, j outputs given, the rest junkM]);
  void call(int k, int j, bool with_outputs) {
    int first = 1;
    out << F << "(";
    print_list(table, out, first, none, none, SYM_INPUT, 8, k, true);
    if (with_outputs) {
      out << (first ? "" : ", ") << "i_o";
      first = 0;
      print_list(table, out, first, none, none, SYM_OUTPUT, 9, j, true, outputs);
    }
    out << ");\n";
  }
  // R F(k input parameters [, i_o_t, j output parameters]) {
  void head(int k, int j) {
    int first = 1;
    out << R << " " << F << "(";
    in_params(first, k);
    if (j > 1) {
      out << (first ? "" : ", ") << "i_o_t";
      first = 0;
      out_params(first, j);
    }
    out << ") {\n";
  }
  void set_nargin(int k) {
    out << "double old_nargin=nargin_val; nargin_val=" << k << ".0; nargin_set=1;\n";
  }

  // Callers that give k inputs and take no output or the return value.
  void input_wrapper(int k) {
    head(k, 0);
    set_nargin(k);
    if (m == 0) {
      call(k, 0, false);
      out << "nargin_val=old_nargin; \nreturn(x_M);\n}\n\n";
      return;
    }
    out << R << " ret1a;\n";
    out << "ret1a=";
    call(k, 0, false);
    out << "nargin_val=old_nargin;\nreturn(ret1a);\n}\n\n";
  }

  // Callers that give k inputs and take j of the m outputs.
  void output_wrapper(int k, int j) {
    head(k, j);
    set_nargin(k);
    // A call statement (f(x);) has fixed nargout at 0 already.
    out << "double old_nargout=nargout_val; if (!nargout_set) nargout_val=" << j
        << ".0; nargout_set=1;\n";
    int first = 1;
    if (j == 1) {
      print_list(table, out, first, none, none, SYM_OUTPUT, 10, 1, false, outputs);
      out << ";\n";
    }
    call(k, j, true);
    out << "nargout_val=old_nargout;\nnargin_val=old_nargin;\n";
    if (j == 1) {
      first = 1;
      out << "return(";
      print_list(table, out, first, none, none, SYM_OUTPUT, 9, 1, false, outputs);
      out << ");\n";
    } else {
      out << "return(x_M);\n";
    }
    out << "}\n\n";
  }
};

std::string return_type(const symbol_type& table) {
  std::ostringstream r;
  int first = 1;
  print_list(table, r, first, none, none, SYM_RESULT, 16, 1, false);
  return r.str();
}

}  // namespace

void write_wrappers(parser_t& p, std::ostream& out, const char* name) {
  const symbol_info& u = p.info;
  wrapper_writer w{*p.table, out, &p.outputs, cpp_function_name(*p.table, name),
                   return_type(*p.table), u.n_in, u.n_out};
  // Every function can be called with fewer inputs than it declares, as in
  // M: the missing ones hold no value (exist sees none, a read is M's error).
  // nargin() and nargout() without a name are the runtime's counts, not
  // calls of the generated dispatchers.
  bool count = !std::strcmp(name, "nargin") || !std::strcmp(name, "nargout");
  int k0 = count ? 1 : 0;
  int j0 = u.has_varargout ? w.m : 1;
  if ((w.m - j0) * (w.n - k0) >= 120 && !p.nargout_var) {
    char question[200];
    std::snprintf(question, sizeof question, "Will %.40s be called with less than %d output arguments",
                  name, w.m);
    if (ask_yes_no(question) == 'N') j0 = w.m;
  }
  if (w.m < 2) {
    for (int k = k0; k < w.n; k++) w.input_wrapper(k);
  } else {
    for (int j = j0; j <= w.m; j++)
      for (int k = k0; k <= w.n; k++)
        if (j != w.m || k != w.n) w.output_wrapper(k, j);
  }
  w.head(w.n, w.m);
}
