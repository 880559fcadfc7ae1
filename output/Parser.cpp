// File translation: the statement loop over one function and the layout of its C++ text, declaration file and summary.
#include "output/Parser.h"

#include <cstring>
#include <iostream>
#include <sstream>

#include "driver/base/messages.h"
#include "output/ctext.h"
#include "statements/outline.h"
#include "statements/reader.h"
#include "statements/xline.h"
#include "symbols/listings.h"

namespace {

bool is_function(const parser_t& p) { return !datatypes.is_script(p.info.type_code); }

// Reads and translates statements until the end of the function, collecting
// the echo text and the code of each source line in that order.
void statement_loop(parser_t& p, std::istream& m_file, std::string& text) {
  std::ostringstream code, echo;
  bool predeclared = p.scan_only;
  while (!p.lex.end_of_input) {
    code.str("");
    echo.str("");
    do {
      read_statement(p, m_file, echo);
      if (p.scan_only && p.info.type_code != TYPE_UNSET) continue;
      translate_statement(p);
      write_statement(p, code);
      // Once the header (or a script's first statement) is done, the names
      // that the rest assigns are declared ahead of their first use.
      if (!predeclared && p.info.type_code != TYPE_UNSET) {
        predeclare_variables(p, m_file);
        predeclared = true;
      }
    } while (p.lex.echo_line_start != 1 && !p.lex.end_of_input);
    if (p.scan_only) continue;
    text += echo.str();
    text += code.str();
  }
}

// The function text with the marker line replaced: the function's head (for
// a function) and the local declarations go before the line after it.
void copy_function_text(parser_t& p, const std::string& text, const std::string& head,
                        std::ostream& cpp) {
  std::istringstream lines(text);
  std::string line;
  bool marker_seen = false, insert = false;
  while (std::getline(lines, line)) {
    if (!marker_seen && line.find("//$HEADER") != std::string::npos) {
      marker_seen = insert = true;
      continue;
    }
    if (insert) {
      cpp << head;
      int first = 1;
      if (print_list(*p.table, cpp, first, none, none, SYM_LOCAL, 1, -1, false)) cpp << "\n";
      // Persistent variables, with the type that the whole function gave them.
      for (const auto& entry : p.persistent) {
        const std::string& name = entry.first;
        int type = p.table->entry_info(p.table->lookup(name.c_str(), SYM_ANY_VARIABLE)).type_code;
        cpp << "static " << datatypes.declared_type(type) << " " << name << ";\n";
      }
      insert = false;
    }
    cpp << line << "\n";
  }
}

void write_cpp(parser_t& p, int ordinal, const std::string& text, const std::string& head,
               std::ostream& cpp) {
  symbol_type& table = *p.table;
  int first = 1;
  if (is_function(p)) {
    if (ordinal == 1)
      cpp << "#undef ZRLIB\n#define ZRLIB " << p.library_variant << "\n#include \"zorlib.h\"\n\n";
    if (print_list(table, cpp, first, none, none, SYM_CALLED, 14, -1, false)) cpp << "\n";
  }
  first = 1;
  if (p.global_count) {
    print_list(table, cpp, first, none, none, SYM_GLOBAL, 17, -1, false);
    cpp << "\n\n";
  }
  copy_function_text(p, text, head, cpp);
  // The feval dispatcher answers the calls of functions named by strings
  // that the program makes at run time (feval(name, x), str2func(name)).
  if (is_function(p) && !std::strcmp(p.name, "feval"))
    cpp << "static const bool zv_feval_registered = zl::register_handle(ZV_FN(feval,\"feval\",2,1,true));\n";
}

void write_header(parser_t& p, const std::string& name, const std::string& head,
                  std::ostream& header) {
  symbol_type& table = *p.table;
  header << "#ifndef __" << name << "_h\n#define __" << name << "_h\n\n";
  int first = 1;
  if (!is_function(p)) {
    if (print_list(table, header, first, none, none, SYM_CALLED, 14, -1, false)) header << "\n";
  } else {
    extract_prototypes(head, header);
  }
  header << "\n#endif // __" << name << "_h\n\n";
}

void write_summary(parser_t& p, int own, std::ostream& summary) {
  symbol_type& table = *p.table;
  int first = 1;
  summary << "[called]\n";
  print_name(table, summary, first, none, none, own, 6, 1);
  table.entry_kind(own) = SYM_FUNCTION;
  print_list(table, summary, first, none, none, SYM_CALLED, 6, -1, false);
  summary << "[feval]\n";
  print_list(table, summary, first, none, none, SYM_FEVAL, 6, -1, false);
  summary << "[extern]\n";
  print_list(table, summary, first, none, none, SYM_GLOBAL | SYM_SHARED_GLOBAL, 6, -1, false);
  summary << "[declare]\n";
  print_list(table, summary, first, none, none, SYM_LOCAL | SYM_DECLARED | SYM_INPUT | SYM_RESULT,
             6, -1, false);
}

}  // namespace

void init_parser(parser_t& p, unit_resolver& project, symbol_type& table, symbol_type* workspace,
                 bool scan_only) {
  p.project = &project;
  p.table = &table;
  p.workspace = workspace;
  p.scan_only = scan_only;
  p.default_type = project.default_type();
  p.library_variant = project.library_variant();
  p.function_type_code = datatypes.function_type();
}

int translate_function(parser_t& p, int ordinal, const char* base, std::istream& m_file,
                       std::ostream& cpp, std::string& header_name, std::ostream& header,
                       std::ostream& summary) {
  set_function_name(p, base);
  std::string text;
  statement_loop(p, m_file, text);
  // M calls the first function of a file by the file's name, whatever its
  // header says; Octave warns about the difference and so does the translation.
  if (ordinal == 1 && std::strcmp(p.name, base) != 0) {
    if (!p.scan_only)
      std::cout << "warning: function name '" << p.name
                << "' does not agree with function filename '" << current_file << "'\n";
    set_function_name(p, base);
  }
  std::string name = ordinal == 1 ? base : p.name;
  int own = p.table->add(name.c_str(), SYM_CALLED, p.info);
  p.table->entry_kind(own) = SYM_CALLED;
  p.table->entry_info(own) = p.info;
  if (!p.scan_only) {
    // The overloads and the head of a function, for its text and its prototypes.
    std::ostringstream head;
    if (is_function(p)) write_wrappers(p, head, p.name);
    write_cpp(p, ordinal, text, head.str(), cpp);
    std::string file = cpp_file_name(*p.table, name.c_str());
    header_name = file + ".h";
    write_header(p, file, head.str(), header);
  }
  write_summary(p, own, summary);
  return p.more_functions;
}

void extract_prototypes(const std::string& text, std::ostream& out) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Heads return a matrix, a structure, or a plain number for a %#scalar result.
    bool result_type = line.compare(0, 2, "M<") == 0 || line.compare(0, 2, "C_") == 0 ||
                       line.compare(0, 7, "double ") == 0 || line.compare(0, 6, "float ") == 0;
    size_t n = line.size();
    if (result_type && n >= 2 && line.compare(n - 2, 2, " {") == 0)
      out << line.substr(0, n - 2) << ";\n";
  }
}
