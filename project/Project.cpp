// Project: which units to translate, in which order, and what their summaries say.
#include "project/Project.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "output/Parser.h"
#include "output/ctext.h"
#include "project/Dispatch.h"
#include "project/Glue.h"
#include "project/Makefile.h"
#include "project/Reserved.h"

std::string summary_name(const std::string& unit) {
  return unit == "con" ? "con2.r" : unit + ".r";
}

static bool compiled_separately(const symbol_info& info) {
  return !datatypes.is_script(info.type_code);
}

static symbol_info typed_info(int type_code) {
  symbol_info info;
  info.type_code = type_code;
  return info;
}

project_t::project_t(const project_items_t& settings, symbol_type& project_table, mpath_t& path,
                     Ini& ini)
    : table(project_table), path(path), ini(ini) {
  items.name = settings.name;
  items.root = settings.root;
  items.make = settings.make;
  items.verbose = settings.verbose;
  items.mat2cpp = settings.mat2cpp;
  items.lines = settings.lines;
  items.force = settings.force;
  items.ive = settings.ive;
  items.mode = settings.mode;
  items.main_type = settings.main_type;
  items.commands = settings.commands;
  form_names(items, ini);
  if (items.make) write_makefile_head(items, ini);
  load_reserved(table, items.reserved_name.c_str());
  table.add("feval", SYM_FUNCTION | SYM_FEVAL, symbol_info());
  table.add("nargin", SYM_FUNCTION, symbol_info());
  table.add("nargout", SYM_FUNCTION, symbol_info());
}

project_t::~project_t() {
  if (items.makefile.is_open()) items.makefile.close();
}

// M: the main file and, depth first, every function it calls; then the
// dispatchers that feval, nargin and nargout on names need; then the glue.
void project_t::run() {
  table.add(items.name.c_str(), SYM_CALLED, typed_info(datatypes.unknown_type()));
  for (int cursor = -1;;) {
    table.next_of_kind(SYM_CALLED, cursor);
    if (cursor < 0) break;
    std::string name = table.entry_name(cursor);
    if (!compiled_separately(table.entry_info(cursor)) || name == "feval" || name == "zorlib")
      continue;
    symbol_type fresh;
    unit(name.c_str(), false, fresh, false);
  }
  write_dispatchers(table, items.uses_nargin, items.uses_nargout, items.uses_feval);
  const struct { bool used; const char* name; } dispatchers[] = {
      {items.uses_nargin, "nargin"}, {items.uses_nargout, "nargout"}, {items.uses_feval, "feval"}};
  for (const auto& d : dispatchers) {
    if (!d.used) continue;
    symbol_type fresh;
    unit(d.name, false, fresh, false);
  }
  unit(items.name.c_str(), true, table, false);
}

void project_t::link() { link_step(items, ini); }

void project_t::unit(const char* name, bool main, symbol_type& caller, bool query) {
  if (!main) return bring_up_to_date(name, caller, query);
  // A single-unit run with the main flag has no walk before it: the main unit
  // is brought up to date here so that the glue finds its record.
  if (done.lookup(name, SYM_ANY_FUNCTION) < 0) bring_up_to_date(name, caller, false);
  write_main_glue();
}

void project_t::write_main_glue() {
  if (!write_glue(items, ini, table, nullptr)) return;
  std::string glue = glue_name(items.name);
  std::string source = glue + "." + ini.src_ext, object = glue + "." + ini.obj_ext;
  compile_step(items, ini, source.c_str(), object.c_str(), true);
}

// The recorded M path of a unit, or the one found on the search path.
std::string project_t::m_path_of(const char* name) {
  std::string recorded = "none";
  std::ifstream summary(summary_name(name));
  if (summary) std::getline(summary, recorded);
  if (!recorded.empty() && recorded.back() == '\r') recorded.pop_back();
  if (!items.force && file_exists(recorded.c_str())) return recorded;
  const char* dir = path.find(name);
  if (!dir) fatal_error("%s.m not found.", name);
  return std::string(dir) + name + ".m";
}

void project_t::bring_up_to_date(const char* name, symbol_type& caller, bool query) {
  int seen_before = done.lookup(name, SYM_ANY_FUNCTION);
  if (seen_before >= 0 && compiled_separately(done.entry_info(seen_before))) {
    done.entry_info(seen_before).type_code = datatypes.script_type();
    return compile(name, done.entry_info(seen_before));
  }
  depth++;
  std::string m_path = m_path_of(name);
  std::string cpp = std::string(name) + "." + ini.src_ext, summary = summary_name(name);
  if (items.verbose) std::printf("%d levels deep, ", depth);
  bool stale = items.force || mpath_t::out_of_date(m_path.c_str(), cpp.c_str()) ||
               mpath_t::out_of_date(m_path.c_str(), summary.c_str());
  if (stale) {
    bool var_file = items.ive && items.name == name;
    if (seen.lookup(name, SYM_ANY) < 0) {
      progress_line("Scanning %s", m_path.c_str());
      translate_file(m_path, cpp, var_file, caller, true);
      read_summary(name, caller, false);
      std::remove(summary.c_str());
    }
    if (!query) {
      progress_line("Translating %s", m_path.c_str());
      translate_file(m_path, cpp, var_file, caller, false);
      read_summary(name, caller, true);
    }
  } else if (!query) {
    progress_line("Skipping %s", m_path.c_str());
    read_summary(name, caller, true);
  }
  if (items.verbose) progress_line("Done %s", name);
  depth--;
  int entry = table.lookup(name, SYM_ANY_FUNCTION);
  zv_assert(entry >= 0, "Project");
  symbol_info info = table.entry_info(entry);
  items.uses_feval |= info.uses_feval != 0;
  items.uses_nargin |= info.uses_nargin_call != 0;
  items.uses_nargout |= info.uses_nargout_call != 0;
  if (query && stale) {
    info.type_code = datatypes.script_type();  // the walk translates it later
  } else {
    done.add(name, SYM_ANY_FUNCTION, info);
    if (items.make) write_translation_rule(items, cpp.c_str(), m_path.c_str());
  }
  compile(name, info);
}

void project_t::compile(const char* name, const symbol_info& info) {
  std::string source = std::string(name) + "." + ini.src_ext;
  std::string object = std::string(name) + "." + ini.obj_ext;
  compile_step(items, ini, source.c_str(), object.c_str(), compiled_separately(info));
}

// M-file -> one C++ source with every function of the file, a declaration file
// per function and the unit summary. In scan mode only the summary is written.
int project_t::translate_file(const std::string& m_path, const std::string& cpp_path,
                              bool var_file, symbol_type& caller, bool scan) {
  std::string saved_file = current_file;
  int saved_line = current_line;
  std::snprintf(current_file, sizeof current_file, "%s", m_path.c_str());
  std::string base = cpp_path.substr(0, 32);
  std::size_t dot = base.rfind('.');
  if (dot == std::string::npos || dot == 0) fatal_error("could not find . in C++ filename");
  base.resize(dot);
  std::string summary_path = summary_name(base), var_path = base + ".sym";
  if (!scan) std::remove(cpp_path.c_str());
  std::remove(summary_path.c_str());
  std::ifstream m_file;
  std::ofstream summary;
  open_read(m_file, m_path.c_str());
  open_write(summary, summary_path.c_str());
  summary << m_path << "\n";
  std::ostringstream cpp;
  current_line = 1;
  int first_type = TYPE_UNSET;
  for (int ordinal = 1;; ordinal++) {
    symbol_type unit_table;
    if (!scan) unit_table.merge(table, 2);
    if (var_file) unit_table.load_types(var_path.c_str());
    parser_t p;
    init_parser(p, *this, unit_table, &caller, scan);
    std::string header_name;
    std::ostringstream header;
    int more = translate_function(p, ordinal, base.c_str(), m_file, cpp, header_name, header, summary);
    if (ordinal == 1) first_type = p.info.type_code;
    if (!scan) {
      std::ofstream header_file;
      open_write(header_file, header_name.c_str());
      header_file << header.str();
    }
    if (var_file) unit_table.save_types(var_path.c_str(), 30);
    if (!more) break;
  }
  current_line = 0;
  summary.close();
  if (!scan) {
    std::ofstream out;
    open_write(out, cpp_path.c_str());
    ctext_type printer;
    printer.print(out, cpp.str().c_str());
  }
  std::snprintf(current_file, sizeof current_file, "%s", saved_file.c_str());
  current_line = saved_line;
  return first_type;
}

// Every function of the unit's file has a block of four sections in its summary.
void project_t::read_summary(const char* name, symbol_type& caller, bool final) {
  std::ifstream in(summary_name(name));
  std::string first_line;
  if (!std::getline(in, first_line)) return;
  for (int block = 1;; block++) {
    symbol_type called, feval, externs, declared;
    if (called.read_section(in, "[called]", SYM_CALLED, false)) break;
    table.merge(called, 1);
    caller.merge(called, 1);
    int entry = table.lookup(name, SYM_ANY_FUNCTION);
    symbol_info info = entry >= 0 ? table.entry_info(entry) : symbol_info();
    if (called.last_entry() >= 0) {
      const char* function = called.entry_name(0);
      seen.add(function, SYM_ANY_FUNCTION, info);
      if (block > 1 && compiled_separately(info)) done.add(function, SYM_ANY_FUNCTION, info);
    }
    if (feval.read_section(in, "[feval]", SYM_FEVAL, false)) break;
    table.merge(feval, 0);
    if (externs.read_section(in, "[extern]", SYM_GLOBAL, false)) break;
    if (final) table.merge(externs, 0);
    if (declared.read_section(in, "[declare]", SYM_DECLARED, false)) break;
    if (final && !compiled_separately(info)) {
      caller.merge(externs, 1);
      caller.merge(declared, 1);
    }
  }
}
