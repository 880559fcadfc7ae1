// Symbol listings: declarations, parameter lists, summaries and dispatcher arms from a symbol table.
#include "symbols/listings.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "driver/base/messages.h"

const char none[] = "";

static const char module[] = "listings";
static const int name_stack_max_depth = 32;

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

static std::string struct_type_name(const symbol_type& table, int entry) {
  std::ostringstream sn;
  print_struct(table, sn, entry, 0);
  return sn.str();
}

// C++ type of an entry: "C" and the shape name for a structure, else the declared type.
static std::string entry_cpp_type(const symbol_type& table, int entry) {
  int t = table.entry_info(entry).type_code;
  if (datatypes.is_struct(t)) return "C" + struct_type_name(table, entry);
  return datatypes.declared_type(t);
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
  if (datatypes.is_struct(t)) {
    out << "C" << struct_type_name(table, entry) << " " << cs << "; ";
    return;
  }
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
  if (datatypes.is_struct(t)) {
    char line[400];
    std::snprintf(line, sizeof line, "%-20s                          Structure.", n);
    out << "cout<<\"" << line << "\"<<endl;\n";
    return;
  }
  out << "whos_line(" << cs << ".getname()," << cs << ".isc()," << cs << ".rows()," << cs
      << ".cols(),\"" << datatypes.type_name(t) << "\");\n";
}

void print_name(const symbol_type& table, std::ostream& out, int& first, const char* prefix,
                const char* suffix, int entry, int format, int position) {
  const char* P = prefix ? prefix : none;
  const char* X = suffix ? suffix : none;
  const char* n = table.entry_name(entry);
  const symbol_info& r = table.entry_info(entry);
  bool is_struct = datatypes.is_struct(r.type_code);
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
      out << first_separator(first, ", ") << entry_cpp_type(table, entry) << " " << P << cs << X;
      break;
    case 4:  // reference parameter; a structure is passed as a C++ reference
      out << first_separator(first, ", ");
      if (is_struct) out << entry_cpp_type(table, entry) << "& ";
      else out << datatypes.reference_type(r.type_code) << " ";
      out << P << no << X;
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
      if (is_struct) out << entry_cpp_type(table, entry) << " " << no << ";";
      else out << datatypes.declared_type(r.type_code) << " " << no << "(\"" << n << "\",0,0); ";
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
      out << entry_cpp_type(table, entry);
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
    case 22:  // structure declaration
      if (is_struct) print_struct(table, out, entry, 1);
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
    if (format != 6 && std::strchr(table.entry_name(e), '.')) continue;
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

// The open levels of a structure declaration: entry 0 is the structure itself.
struct name_stack {
  std::string names[name_stack_max_depth];
  int name_stack_depth = 0;
};

// Closes declaration levels until the member depth is reached: "} name;".
static void close_levels(std::ostream& out, name_stack& stack, int& prev, int depth) {
  while (prev > depth) {
    if (!(stack.name_stack_depth >= 0)) assertion_failed("name_stack_depth>=0", module);
    out << "} " << stack.names[stack.name_stack_depth] << ";\n";
    stack.name_stack_depth--;
    prev--;
  }
}

static int dot_count(const char* name) {
  int n = 0;
  for (; *name; name++) n += *name == '.';
  return n;
}

// One member of the structure in mode 0 (shape name), 1 (declaration) or 2 (display).
static void struct_member(const symbol_type& table, std::ostream& out, int e, int depth,
                          int mode, name_stack& stack, const char* top) {
  const char* name = table.entry_name(e);
  const char* leaf = std::strrchr(name, '.') + 1;
  int t = table.entry_info(e).type_code;
  bool is_struct = datatypes.is_struct(t);
  if (mode == 0) {
    out << std::string(depth, '_') << leaf;
  } else if (mode == 1 && is_struct) {
    if (stack.name_stack_depth + 1 >= name_stack_max_depth)
      fatal_error("print_struct: more than %d nested structure levels in %s",
                  name_stack_max_depth - 1, top);
    out << "struct {\n";
    stack.names[++stack.name_stack_depth] = leaf;
  } else if (mode == 1) {
    out << datatypes.declared_type(t) << " " << cpp_ident(table, leaf, true) << ";\n";
  }
}

// M: s (no semicolon)  ->  C++: zorlibout<<SD("s")("a",s.a)("b.c",s.b.c);
// The runtime rebuilds the structure from its leaves, fields in the order they
// were first assigned, and shows it as M does.
static void write_struct_display(const symbol_type& table, std::ostream& out, int entry) {
  const char* top = table.entry_name(entry);
  std::string var_prefix = std::string(top) + ".";
  out << "zorlibout<<SD(\"" << top << "\")";
  for (int e = 0; e <= table.last_entry(); e++) {
    const char* name = table.entry_name(e);
    if (std::strncmp(name, var_prefix.c_str(), var_prefix.size()) != 0) continue;
    if (datatypes.is_struct(table.entry_info(e).type_code)) continue;
    out << "(\"" << name + var_prefix.size() << "\"," << cpp_name(name) << ")";
  }
  out << ";";
}

// Members follow their structure directly in name order, because "." sorts before
// every character of a name.
void print_struct(const symbol_type& table, std::ostream& out, int entry, int mode) {
  if (mode == 2) return write_struct_display(table, out, entry);
  const char* top = table.entry_name(entry);
  if (mode == 1) {
    std::string sn = struct_type_name(table, entry);
    out << "#ifndef D" << sn << "\n#define D" << sn << "\nstruct  C" << sn << " {\n";
  }
  int i = 0;
  while (i <= table.last_entry() && table.sorted(i) != entry) i++;
  if (!(i <= table.last_entry())) assertion_failed("i<=last_entry", module);
  name_stack stack;
  std::string var_prefix = std::string(top) + ".";
  int prev = 0;
  for (int p = i + 1; p <= table.last_entry(); p++) {
    int e = table.sorted(p);
    const char* name = table.entry_name(e);
    int depth = dot_count(name);
    if (mode == 1) close_levels(out, stack, prev, depth);
    if (std::strncmp(name, var_prefix.c_str(), var_prefix.size()) != 0) break;
    struct_member(table, out, e, depth, mode, stack, top);
    prev = depth;
  }
  if (mode == 1) {
    close_levels(out, stack, prev, 0);
    out << "#endif\n\n";
  }
}

void print_display(const symbol_type& table, std::ostream& out, const char* name) {
  int e = table.lookup(name, SYM_ANY);
  if (e >= 0 && datatypes.is_struct(table.entry_info(e).type_code)) {
    print_struct(table, out, e, 2);
    return;
  }
  out << "zorlibout<<" << cpp_ident(table, name, false) << ";";
}
