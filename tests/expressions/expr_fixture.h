// Test support: read M statements with the statement reader and run the expression passes on them.
#pragma once
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "expressions/command_forms.h"
#include "expressions/expr.h"
#include "statements/reader.h"

// A project that only records the directories that cd adds.
struct dir_recorder : unit_resolver {
  void unit(const char*, bool, symbol_type&, bool) override {}
  int default_type() const override { return 0; }
  int library_variant() const override { return 0; }
  bool line_option() const override { return false; }
  const char* source_extension() const override { return ".cpp"; }
  void add_search_dir(const char* dir) override { dirs.push_back(dir); }
  bool known_function(const char* name) const override { return std::string(name) == "min"; }
  std::vector<std::string> dirs;
};

// Default type of the test unit; cells carry it with the cell flag.
constexpr int test_default_type = 3;

// One unit's translator state with a symbol table that knows the variables
// `x`, `c` (a cell) and `v`. Statements come from a real file so that
// reports quote the file and the line.
struct expr_unit {
  expr_unit() {
    p.table = &table;
    p.project = &project;
    p.default_type = test_default_type;
    symbol_info var;
    var.type_code = test_default_type;
    table.add("x", SYM_LOCAL, var);
    table.add("v", SYM_LOCAL, var);
    var.type_code |= CELL_BIT;
    table.add("c", SYM_LOCAL, var);
  }
  ~expr_unit() {
    current_line = 0;
    current_file[0] = 0;
    std::remove(path);
  }

  // Writes the source and reads its first `skip` statements and then one more.
  void read(const std::string& source, int skip = 0) {
    std::ofstream(path) << source;
    std::snprintf(current_file, sizeof current_file, "%s", path);
    current_line = 1;
    std::ifstream in(path);
    std::ostringstream echo;
    for (int n = 0; n <= skip; n++) read_statement(p, in, echo);
  }

  // The passes in the order in which the statement translator runs them.
  void translate() {
    run_expression_passes(p);
    literal_pass(p);
    if (!unsupported_pass(p)) command_form_pass(p);
  }

  // The token texts written one after another, without the final newline;
  // a blank separates two names or numbers (for k=...).
  std::string text() const {
    const tokens_t& t = p.statement;
    std::string s;
    for (int i = 0; i < t.gettop(); i++) {
      if (i > 0 && is_word(t.gettype(i - 1)) && is_word(t.gettype(i)) && t.gettext(i)[0] != '.')
        s += ' ';
      s += t.gettext(i);
    }
    return s;
  }
  static bool is_word(int kind) { return kind == T_NAME || kind == T_NUMBER; }

  const char* path = "expressions_test.m";
  parser_t p;
  symbol_type table;
  dir_recorder project;
};
