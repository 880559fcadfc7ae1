// Test support for the statement and file translation tests: the data type
// table, the reserved names, a project that knows a fixed set of functions,
// and M source run through reader, translator and statement output.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "output/Parser.h"
#include "statements/outline.h"
#include "statements/reader.h"
#include "statements/xline.h"
#include "symbols/Datatype.h"

// Resolves names from a table of records ("function 2 1 0 0 0 0 0"); any other
// name is the project's fatal error, as for a missing M-file.
struct test_project : unit_resolver {
  std::map<std::string, std::string> known;
  std::vector<std::string> asked;  // "name?" for a query, "name" for a translation
  std::vector<std::string> search_dirs;
  bool lines = false;

  void unit(const char* name, bool, symbol_type& table, bool query) override {
    asked.push_back(std::string(name) + (query ? "?" : ""));
    auto it = known.find(name);
    if (it == known.end()) fatal_error("%s.m not found.", name);
    symbol_info r = info_parse(it->second.c_str());
    table.entry_info(table.add(name, SYM_CALLED, r)) = r;
  }
  int default_type() const override { return datatypes.default_type(); }
  int library_variant() const override { return 7; }
  bool line_option() const override { return lines; }
  const char* source_extension() const override { return "cpp"; }
  void add_search_dir(const char* dir) override { search_dirs.push_back(dir); }
  bool known_function(const char* name) const override { return known.count(name) > 0; }
};

// The reserved names of data/zorvex.rsv and the preset functions, as the
// project table holds them.
inline void load_project_table(symbol_type& table) {
  std::ifstream in(ZV_SOURCE_DIR "/data/zorvex.rsv");
  std::string line;
  int kind = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '%') continue;
    if (line == "[reserved functions]") kind = SYM_RESERVED_FUNCTION;
    else if (line == "[reserved vars]") kind = SYM_RESERVED_VAR;
    else if (line == "[replace]") kind = SYM_DEFINE_FROM;
    if (line[0] == '[') continue;
    size_t blank = line.find(' ');
    std::string name = line.substr(0, blank);
    symbol_info r = info_parse(blank == std::string::npos ? "" : line.c_str() + blank + 1);
    table.entry_info(table.add(name.c_str(), kind, r, kind >= SYM_DEFINE_FROM)) = r;
    if (kind >= SYM_DEFINE_FROM) kind = kind == SYM_DEFINE_FROM ? SYM_DEFINE_TO : SYM_DEFINE_FROM;
  }
  symbol_info f = info_parse("function 2 4 1 0 0 0 0");
  table.add("feval", SYM_FUNCTION, f, true);
  table.add("feval", SYM_FEVAL, f, true);
  table.add("nargin", SYM_FUNCTION, info_parse("function 1 1 0 0 0 0 0"), true);
  table.add("nargout", SYM_FUNCTION, info_parse("function 1 1 0 0 0 0 0"), true);
}

// Fatal reports leave the test through an exception (see fatal_capture.h).
class translate_test : public ::testing::Test {
 protected:
  test_project project;
  symbol_type project_table;

  void SetUp() override {
    datatypes.load(ZV_SOURCE_DIR "/data/zorvex.dt");
    load_project_table(project_table);
    project.known = {{"g", "function 3 1 0 0 0 0 0"},    {"h", "function 2 1 1 0 0 0 0"},
                     {"f", "function 2 2 0 0 0 0 0"},    {"q", "function 0 1 0 0 0 0 0"},
                     {"myscript", "script 0 0 0 0 0 0 0"}, {"pfun", "function 1 0 0 0 0 0 0"},
                     {"vout", "function 1 1 0 1 0 0 0"},   {"vout2", "function 1 2 0 1 0 0 0"}};
  }

  // Writes the M source to `name`.m in the test's temporary folder, where the
  // reports quote its lines from; returns the path.
  std::string write_source(const std::string& name, const std::string& source) {
    std::string path = ::testing::TempDir() + name + ".m";
    std::ofstream(path) << source;
    std::snprintf(current_file, sizeof current_file, "%s", path.c_str());
    current_line = 1;
    return path;
  }

  // Runs one function or script of M source through reader, translator and
  // statement output, as the file translation does, and returns the code.
  // `script` fixes the unit as a script from the start (no marker line).
  std::string translate(const std::string& source, bool script = true) {
    std::ifstream in(write_source("unit", source));
    symbol_type table;
    table.merge(project_table, 2);
    parser_t p;
    init_parser(p, project, table, nullptr, false);
    set_function_name(p, "f");
    if (script) p.info.type_code = datatypes.script_type();
    std::ostringstream code, echo;
    while (!p.lex.end_of_input) {
      read_statement(p, in, echo);
      translate_statement(p);
      write_statement(p, code);
    }
    current_line = 0;
    return code.str();
  }
};
