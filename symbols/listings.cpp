// Symbol listings: declarations, parameter lists, summaries and dispatcher arms from a symbol table.
#include "symbols/listings.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "driver/base/messages.h"

const char none[] = "";

static const char module[] = "listings";

static const char* first_separator(int& first, const char* sep) {
  if (first) {
    first = 0;
    return "";
  }
  return sep;
}

// The C++ identifier of a name: a variable named like a reserved function gets "_",
// a name C++ reserves gets its own "_", a user's function its cpp_function_name,
// a function called without arguments "()". A variable must not take the name of
// a runtime function that the translation calls beside it (or -> or_, the
// runtime's |), so its "_" is repeated until it names none.
static std::string cpp_ident(const symbol_type& table, const char* name, bool bare) {
  const char* suffix = table.name_suffix(name, bare);
  bool variable = table.lookup(name, SYM_ANY_VARIABLE) >= 0;
  if (!variable && table.lookup(name, SYM_ANY_FUNCTION) >= 0)
    return cpp_function_name(table, name) + suffix;
  std::string c = *suffix == '_' ? std::string(name) + suffix : cpp_name(name) + suffix;
  if (variable)
    while (c != name && table.lookup(c.c_str(), SYM_RESERVED_FUNCTION) >= 0) c += '_';
  return c;
}

static void no_suffix(const char* suffix) {
  if (*suffix) assertion_failed("suffix==none", module);
}

// Formats 1 and 17: a variable's definition, with the constructor call that names
// it for display unless it is an external declaration or a plain scalar.
static void write_definition(const symbol_type& table, std::ostream& out, const char* prefix,
                             int entry, bool with_init) {
  const char* n = table.entry_name(entry);
  std::string cs = cpp_ident(table, n, true);
  int t = table.entry_info(entry).type_code;
  out << datatypes.declared_type(t) << " " << prefix << cs;
  if (with_init && !(t & SCALAR_BIT)) out << "(\"" << n << "\",0,0)";
  out << "; ";
}

// Formats 23 to 25: a case arm of the generated feval, nargin or nargout M-file.
// feval calls a function without inputs with none (varargin{:} would be spread
// over inputs that it does not have).
static void write_dispatch_case(const symbol_type& table, std::ostream& out, int entry,
                                int format) {
  const symbol_info& r = table.entry_info(entry);
  if (r.type_code < 0 || r.type_code != datatypes.function_type()) return;
  std::string ns = std::string(table.entry_name(entry)) +
                   table.name_suffix(table.entry_name(entry), true);
  out << "  case '" << ns << "'\n";
  if (format == 24) {
    out << "    y=" << r.n_in << ";\n";
  } else if (format == 25) {
    out << "    y=" << r.n_out << ";\n";
  } else {
    out << "    ";
    if (r.n_out < 2) out << "y1";
    else {
      out << "[";
      for (int i = 1; i <= r.n_out; i++) out << (i > 1 ? "," : "") << "y" << i;
      out << "]";
    }
    out << "=" << ns << (r.n_in > 0 ? "(varargin{:});\n" : "();\n");
  }
}

// Format 13: the whos line of a variable.
static void write_whos(const symbol_type& table, std::ostream& out, int entry) {
  const char* n = table.entry_name(entry);
  std::string cs = cpp_ident(table, n, true);
  int t = table.entry_info(entry).type_code;
  out << "whos_line(" << cs << ".getname()," << cs << ".isc()," << cs << ".rows()," << cs
      << ".cols(),\"" << datatypes.type_name(t) << "\");\n";
}

void print_name(const symbol_type& table, std::ostream& out, int& first, const char* prefix,
                const char* suffix, int entry, int format, int position) {
  const char* P = prefix ? prefix : none;
  const char* X = suffix ? suffix : none;
  const char* n = table.entry_name(entry);
  const symbol_info& r = table.entry_info(entry);
  std::string ns = std::string(n) + table.name_suffix(n, true);  // M spelling
  std::string cs = cpp_ident(table, n, true);                     // C++ spelling
  std::string no = std::string(n) + "__o";
  switch (format) {
    case 1:  // local definition
      no_suffix(X);
      write_definition(table, out, P, entry, true);
      break;
    case 2:  // plain name
      out << P << cs << X;
      break;
    case 3:  // value parameter
      out << first_separator(first, ", ") << datatypes.declared_type(r.type_code) << " " << P << cs
          << X;
      break;
    case 4:  // reference parameter
      out << first_separator(first, ", ") << datatypes.reference_type(r.type_code) << " " << P
          << no << X;
      break;
    case 5:  // copy back
      out << no << "=" << P << cs << X << "; ";
      break;
    case 6:  // summary line
      no_suffix(X);
      out << ns << info_text(r) << "\n";
      break;
    case 7:  // name list with ";"
      out << first_separator(first, "; ") << P << cs << X;
      break;
    case 8:  // argument
      out << first_separator(first, ", ") << P << cs << X;
      break;
    case 9:  // output argument
      out << first_separator(first, ", ") << P << no << X;
      break;
    case 10:  // output temporary
      out << datatypes.declared_type(r.type_code) << " " << no << "(\"" << n << "\",0,0); ";
      break;
    case 13:  // whos line
      write_whos(table, out, entry);
      break;
    case 14:  // include
      no_suffix(X);
      out << "#include \"" << P << cpp_file_name(table, n) << ".h\"\n";
      break;
    case 15:  // return
      no_suffix(X);
      out << "return(" << P << cs << ");\n";
      break;
    case 16:  // type only
      no_suffix(X);
      out << datatypes.declared_type(r.type_code);
      break;
    case 17:  // external declaration
      no_suffix(X);
      out << "extern ";
      write_definition(table, out, P, entry, false);
      break;
    case 20:  // save
      no_suffix(X);
      out << "save(\"" << P << ns << "\",&" << cs << ");\n";
      break;
    case 21:  // load
      no_suffix(X);
      out << "loadif(\"" << P << ns << ".mat\",&" << cs << ");\n";
      break;
    case 23:  // feval case
      no_suffix(X);
      write_dispatch_case(table, out, entry, format);
      break;
    case 24:  // nargin case
    case 25:  // nargout case
      write_dispatch_case(table, out, entry, format);
      break;
    case 26:  // argument from host
      out << P << "(" << X << "[" << position - 1 << "]," << cs << ");\n";
      break;
    case 27:  // result to host
      out << P << "(" << cs << "," << X << "[" << position - 1 << "]);\n";
      break;
    default:
      fatal_error("print_name: unknown format");
  }
}

int print_list(const symbol_type& table, std::ostream& out, int& first, const char* prefix,
               const char* suffix, int mask, int format, int limit, bool junk,
               const std::vector<int>* order) {
  if (limit == -1) limit = table.last_entry() + 1;
  int count = 0;
  int n = order ? (int)order->size() : table.last_entry() + 1;
  for (int i = 0; i < n; i++) {
    int e = order ? (*order)[i] : i;
    if (!(table.entry_kind(e) & mask)) continue;
    count++;
    if (count <= limit) {
      print_name(table, out, first, prefix, suffix, e, format, count);
    } else if (junk) {
      // A dummy matrix takes an output for which the caller has no variable.
      out << first_separator(first, ", ") << (prefix ? prefix : none) << "junkM"
          << (suffix ? suffix : none);
    }
  }
  return count;
}

void print_display(const symbol_type& table, std::ostream& out, const char* name) {
  out << "zorlibout<<" << cpp_ident(table, name, false) << ";";
}
