// Project: the walk from the main M-file through every function it calls, with
// unit summaries that let unchanged units be skipped on the next run.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/Ini.h"
#include "input/MPATH.h"
#include "project/items.h"
#include "statements/resolver.h"
#include "symbols/SYMBOL.h"

class project_t : public unit_resolver {
 public:
  // `settings` brings the name, root, flags, mode, main type and command list;
  // the project table (defines already in it), search path and configuration
  // stay the caller's. Starts the makefile with make and reads the reserved words.
  project_t(const project_items_t& settings, symbol_type& project_table, mpath_t& path, Ini& ini);
  ~project_t() override;
  project_t(const project_t&) = delete;
  project_t& operator=(const project_t&) = delete;

  // Translates the main unit, everything it calls, the dispatchers and the glue.
  void run();
  // Queues the link command after the walk.
  void link();

  // Without `main`: brings the unit up to date, as the resolver interface says.
  // With `main`: writes the glue of the main, and before it brings the main up to
  // date when no walk has (a single-unit run with the main flag).
  void unit(const char* name, bool main, symbol_type& table, bool query) override;
  int default_type() const override { return items.main_type; }
  int library_variant() const override { return items.main_type; }
  bool line_option() const override { return items.lines; }
  const char* source_extension() const override { return ini.src_ext.c_str(); }
  void add_search_dir(const char* dir) override;
  bool known_function(const char* name) const override {
    return table.lookup(name, SYM_ANY_FUNCTION | SYM_RESERVED_FUNCTION) >= 0;
  }
  bool function_file(const char* name) override;
  bool has_m_file(const char* name) override;

 private:
  void bring_up_to_date(const char* name, symbol_type& caller, bool query);
  bool script_changed(const char* name, const std::string& cpp);
  std::vector<std::string> called_scripts(const char* name);
  void translate_unit(const char* name, const std::string& m_path, symbol_type& caller,
                      bool query);
  void finish_unit(const char* name, const std::string& m_path, bool scanned_only);
  void write_unit_rule(const char* name, const std::string& m_path);
  std::vector<std::string> unit_headers(const char* name);
  void write_main_glue();
  int translate_file(const char* name, const std::string& m_path, bool var_file,
                     symbol_type& caller, bool scan);
  // The unit's file of that extension, named by its C++ name, and its summary file.
  std::string file_of(const char* name, const std::string& extension) const;
  std::string summary_of(const char* name) const;
  void claim_files(const char* name);
  void add_file_functions(symbol_type& unit_table, const char* name);
  void read_summary(const char* name, symbol_type& caller, bool final);
  void compile(const char* name, const symbol_info& info);
  std::string m_path_of(const char* name);
  std::string m_path_of_record(const char* name);

  project_items_t items;
  symbol_type& table;  // defines, reserved words and every function known so far
  symbol_type done;    // units finished in this run
  symbol_type seen;    // units whose summary was read in this run
  std::vector<std::string> translating;  // units whose full translation is under way
  mpath_t& path;
  Ini& ini;
  int depth = 0;       // units being translated inside one another
  std::map<std::string, std::string> file_owners;  // C++ file base -> its unit
  std::set<std::string> in_makefile;  // units whose translation rule is written
  // Each unit's functions after the first, with their records, from its summary.
  std::map<std::string, std::vector<std::pair<std::string, symbol_info>>> subfunctions;
};

// The summary file of a unit whose files are named `base`: "<base>.r", but
// "con2.r" for "con".
std::string summary_name(const std::string& base);
