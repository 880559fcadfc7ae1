// Project: which units to translate, in which order, and what their summaries say.
#include "project/Project.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "output/Parser.h"
#include "output/ctext.h"
#include "project/Dispatch.h"
#include "project/Glue.h"
#include "project/Makefile.h"
#include "project/Reserved.h"
#include "project/Wrappers.h"

std::string summary_name(const std::string& base) {
  return base == "con" ? "con2.r" : base + ".r";
}

static bool compiled_separately(const symbol_info& info) {
  return !datatypes.is_script(info.type_code);
}

static symbol_info typed_info(int type_code) {
  symbol_info info;
  info.type_code = type_code;
  return info;
}

static symbol_info function_info(int n_in, int n_out, int has_varargin) {
  symbol_info info = typed_info(datatypes.function_type());
  info.n_in = n_in;
  info.n_out = n_out;
  info.has_varargin = has_varargin;
  return info;
}

static std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `write`, which rewrites the file at `path`. When the text comes out as it
// was, the file keeps its old time: the dispatchers and the glue are written on
// every run, and an unchanged project must not translate or compile them again.
template <typename Write>
static void rewrite_keeping_time(const std::string& path, Write write) {
  std::error_code ec;
  std::filesystem::file_time_type old_time = std::filesystem::last_write_time(path, ec);
  bool existed = !ec;
  std::string old_text = existed ? file_text(path) : std::string();
  write();
  if (existed && file_text(path) == old_text) std::filesystem::last_write_time(path, old_time, ec);
}

// A path that names something, readable or not: what cannot be opened is then
// reported by name instead of being searched for or passed over.
static bool path_exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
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
  items.rerun_args = settings.rerun_args;
  form_names(items, ini);
  if (items.make) write_makefile_head(items, ini);
  int first_reserved = table.last_entry() + 1;
  load_reserved(table, items.reserved_name.c_str());
  shadow_reserved(table, path, first_reserved);
  // The dispatchers: feval(fun, varargin) with up to four outputs, nargin(fun)
  // and nargout(fun); feval may itself be passed to feval.
  table.add("feval", SYM_FUNCTION, function_info(2, 4, 1));
  table.add("feval", SYM_FEVAL, function_info(2, 4, 1));
  table.add("nargin", SYM_FUNCTION, function_info(1, 1, 0));
  table.add("nargout", SYM_FUNCTION, function_info(1, 1, 0));
}

project_t::~project_t() = default;

// M: the main file and, depth first, every function it calls; then the
// dispatchers that feval, nargin and nargout on names need; then the glue.
void project_t::run() {
  // The runtime library's own DLL translates nothing: its glue is the library's
  // matrix access functions.
  if (items.name == "zorlib" && (items.mode & MODE_DLL_BIT) && items.mode != MODE_IDL) {
    table.add(items.name.c_str(), SYM_FUNCTION, function_info(0, 0, 0));
    return write_main_glue();
  }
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
  const struct { bool used; dispatcher_kind kind; } dispatchers[] = {
      {items.uses_nargin, DISPATCH_NARGIN},
      {items.uses_nargout, DISPATCH_NARGOUT},
      {items.uses_feval, DISPATCH_FEVAL}};
  for (const auto& d : dispatchers) {
    std::string m_file = std::string(dispatcher_name(d.kind)) + ".m";
    if (d.used) rewrite_keeping_time(m_file, [&] { write_dispatcher(table, d.kind); });
  }
  for (const auto& d : dispatchers) {
    if (!d.used) continue;
    symbol_type fresh;
    unit(dispatcher_name(d.kind), false, fresh, false);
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
  std::string glue = glue_name(items.name);
  std::string source = glue + "." + ini.src_ext, object = glue + "." + ini.obj_ext;
  // A script main is translated into the glue: a newer translation of it makes
  // the glue new as well.
  std::string main_cpp = file_of(items.name.c_str(), ini.src_ext);
  int main_entry = table.lookup(items.name.c_str(), SYM_ANY_FUNCTION);
  if (main_entry >= 0 && !compiled_separately(table.entry_info(main_entry)) &&
      mpath_t::out_of_date(main_cpp.c_str(), source.c_str()))
    std::remove(source.c_str());
  bool written = false;
  dll_body_writer dll_body;
  if ((items.mode & MODE_DLL_BIT) && items.mode != MODE_IDL) {
    std::string header = cpp_file_name(table, items.name.c_str());
    dll_body = [this, header](std::ostream& text) { write_dll_body(text, items, ini, header); };
  }
  rewrite_keeping_time(source, [&] { written = write_glue(items, ini, table, dll_body); });
  if (!written) return;
  // The glue is written from the main's record (the runtime's own DLL has no M-file).
  if (items.make) {
    std::string m_path = m_path_of_record(items.name.c_str());
    write_translation_rule(items, m_path == "none" ? "" : m_path, {source}, {});
  }
  compile_step(items, ini, source.c_str(), object.c_str(), true);
}

// The M path that a unit's summary records, or "none".
std::string project_t::m_path_of_record(const char* name) {
  std::string recorded = "none";
  std::ifstream summary(summary_of(name));
  if (summary) std::getline(summary, recorded);
  if (!recorded.empty() && recorded.back() == '\r') recorded.pop_back();
  return recorded;
}

// The recorded M path of a unit, or the one found on the search path.
std::string project_t::m_path_of(const char* name) {
  std::string recorded = m_path_of_record(name);
  if (!items.force && path_exists(recorded)) return recorded;
  const char* dir = path.find(name);
  if (!dir) fatal_error("%s.m not found.", name);
  return std::string(dir) + name + ".m";
}

// A folder that the path holds already (a scan and a full pass both name
// it) is not added again.
void project_t::add_search_dir(const char* dir) {
  std::string entry = std::string(dir) + "/";
  for (int n = 0; n < path.count(); ++n)
    if (entry == path.getdirn(n)) return;
  path.add(dir);
}

bool project_t::has_m_file(const char* name) {
  return path.find(name) || (!items.force && path_exists(m_path_of_record(name)));
}

// The first line that is not blank and not a comment opens a function file
// with "function"; anything else opens a script.
bool project_t::function_file(const char* name) {
  const char* dir = path.find(name);
  if (!dir) return false;
  std::ifstream in(std::string(dir) + name + ".m");
  std::string line;
  bool block_comment = false;  // between the lines "%{" and "%}"
  while (std::getline(in, line)) {
    const char* text = skip_blanks(line.c_str());
    if (!std::strncmp(text, "%{", 2) || !std::strncmp(text, "%}", 2))
      block_comment = text[1] == '{';
    if (block_comment || !*text || *text == '\r' || *text == '%' || *text == '#') continue;
    return std::strncmp(text, "function", 8) == 0 &&
           !(std::isalnum(static_cast<unsigned char>(text[8])) || text[8] == '_');
  }
  return false;
}

// Brings one unit up to date: translates it when its M-file is newer than its
// C++ source or its summary, else reads its summary; then its compile step.
void project_t::bring_up_to_date(const char* name, symbol_type& caller, bool query) {
  // A unit finished in this run has had its compile step; it gets no second one.
  int finished = done.lookup(name, SYM_ANY_FUNCTION);
  if (finished >= 0 && compiled_separately(done.entry_info(finished)))
    return compile(name, typed_info(datatypes.script_type()));
  depth++;
  std::string m_path = m_path_of(name);
  std::string cpp = file_of(name, ini.src_ext);
  claim_files(name);
  if (items.verbose) std::cout << depth << " levels deep, ";
  bool stale = items.force || mpath_t::out_of_date(m_path.c_str(), cpp.c_str()) ||
               mpath_t::out_of_date(m_path.c_str(), summary_of(name).c_str()) ||
               script_changed(name, cpp);
  if (stale) {
    translate_unit(name, m_path, caller, query);
  } else {
    // Also a query reads the summary: the caller needs the callee's record,
    // and the walk will not read it again once the unit is done.
    if (!query) progress_line("Skipping %s", m_path.c_str());
    read_summary(name, caller, true);
  }
  if (items.verbose) progress_line("Done %s", name);
  depth--;
  finish_unit(name, m_path, query && stale);
}

// The scripts that a unit's summary names among the functions it calls.
std::vector<std::string> project_t::called_scripts(const char* name) {
  std::ifstream in(summary_of(name));
  std::string first_line;
  if (!std::getline(in, first_line)) return {};
  // The "[called]" sections of every block; the other three are passed over.
  symbol_type called, rest;
  for (;;) {
    if (called.read_section(in, "[called]", SYM_CALLED, false)) break;
    if (rest.read_section(in, "[feval]", SYM_FEVAL, false)) break;
    if (rest.read_section(in, "[extern]", SYM_GLOBAL, false)) break;
    if (rest.read_section(in, "[declare]", SYM_DECLARED, false)) break;
  }
  std::vector<std::string> scripts;
  for (int e = 0; e <= called.last_entry(); e++) {
    const char* callee = called.entry_name(e);
    if (called.entry_info(e).type_code == datatypes.script_type() && std::strcmp(callee, name) &&
        std::find(scripts.begin(), scripts.end(), callee) == scripts.end())
      scripts.push_back(callee);
  }
  return scripts;
}

// A script is translated into each caller, and only while a caller is translated:
// a unit is out of date also when a script that its summary names has an M-file
// newer than the unit's C++ source.
bool project_t::script_changed(const char* name, const std::string& cpp) {
  for (const std::string& script : called_scripts(name))
    if (mpath_t::out_of_date(m_path_of(script.c_str()).c_str(), cpp.c_str())) return true;
  return false;
}

// Scans the unit when this run has not read its summary yet, then, unless only
// the callee's record was asked for, translates it in full.
void project_t::translate_unit(const char* name, const std::string& m_path, symbol_type& caller,
                               bool query) {
  bool var_file = items.ive && items.name == name;
  if (seen.lookup(name, SYM_ANY) < 0) {
    progress_line("Scanning %s", m_path.c_str());
    translate_file(name, m_path, var_file, caller, true);
    read_summary(name, caller, false);
    std::remove(summary_of(name).c_str());
  }
  if (query) return;
  // A script is translated into its caller; one that calls itself, directly or
  // through other scripts, would be translated into itself without end.
  if (std::find(translating.begin(), translating.end(), name) != translating.end())
    fatal_error("script %s calls itself", name);
  translating.push_back(name);
  progress_line("Translating %s", m_path.c_str());
  translate_file(name, m_path, var_file, caller, false);
  translating.pop_back();
  read_summary(name, caller, true);
}

// The dispatcher flags, the done table, the makefile rule and the compile step.
// A unit only scanned for a query is compiled later, when the walk translates it.
void project_t::finish_unit(const char* name, const std::string& m_path, bool scanned_only) {
  int entry = table.lookup(name, SYM_ANY_FUNCTION);
  zv_assert(entry >= 0, "Project");
  symbol_info info = table.entry_info(entry);
  if (scanned_only) {
    info.type_code = datatypes.script_type();
  } else {
    done.add(name, SYM_ANY_FUNCTION, info);
    if (items.make) write_unit_rule(name, m_path);
  }
  compile(name, info);
}

// The makefile line of a unit's translated files, once for each unit (a script is
// finished with each caller), then those of the scripts it runs, which a caller
// skipped in this run has not translated.
void project_t::write_unit_rule(const char* name, const std::string& m_path) {
  if (!in_makefile.insert(name).second) return;
  write_translation_rule(items, m_path, {file_of(name, ini.src_ext), summary_of(name)},
                         unit_headers(name));
  for (const std::string& script : called_scripts(name))
    write_unit_rule(script.c_str(), m_path_of(script.c_str()));
}

// The declaration files of a unit's functions and the file of the functions that
// a main script defines: what its translation writes besides its source and summary.
std::vector<std::string> project_t::unit_headers(const char* name) {
  symbol_type own;
  add_file_functions(own, name);
  std::vector<std::string> files{file_of(name, "h")};
  for (const auto& sub : subfunctions[name])
    files.push_back(cpp_file_name(own, sub.first.c_str()) + ".h");
  std::string local = file_of(name, "local." + ini.src_ext);
  if (path_exists(local)) files.push_back(local);
  return files;
}

void project_t::compile(const char* name, const symbol_info& info) {
  std::string source = file_of(name, ini.src_ext), object = file_of(name, ini.obj_ext);
  compile_step(items, ini, source.c_str(), object.c_str(), compiled_separately(info));
}

static void write_file(const std::string& path, const std::string& text) {
  std::ofstream out;
  open_write(out, path.c_str());
  out << text;
  out.close();
  if (out.fail()) fatal_error("could not write %s", path.c_str());
}

std::string project_t::file_of(const char* name, const std::string& extension) const {
  return cpp_file_name(table, name) + "." + extension;
}

// Two units whose names map to one C++ name (a-b.m and a_b.m) would write the
// same files and define one function twice: the run stops instead.
void project_t::claim_files(const char* name) {
  std::string base = cpp_file_name(table, name);
  auto owner = file_owners.emplace(base, name).first;
  if (owner->second == name) return;
  char text[600];
  std::snprintf(text, sizeof text, "%.200s.m and %.200s.m would both be translated into %.150s",
                owner->second.c_str(), name, base.c_str());
  fatal_error(text);
}

// The file's base name and its subfunctions, which its functions call and which
// take C++ names of the file's own (cpp_file_name).
void project_t::add_file_functions(symbol_type& unit_table, const char* name) {
  unit_table.add(cpp_file_name(table, name).c_str(), SYM_FILE, symbol_info(), true);
  for (const auto& sub : subfunctions[name]) {
    int e = unit_table.add(sub.first.c_str(), SYM_FUNCTION, sub.second, true);
    unit_table.entry_info(e) = sub.second;
    unit_table.add(sub.first.c_str(), SYM_SUBFUNCTION, sub.second, true);
  }
}

std::string project_t::summary_of(const char* name) const {
  return summary_name(cpp_file_name(table, name));
}

// M-file -> one C++ source with every function of the file, a declaration file
// per function and the unit summary. In scan mode only the summary is written.
// The summary is written once the whole file is translated, so that a
// translation that stops on an error leaves none behind.
int project_t::translate_file(const char* name, const std::string& m_path, bool var_file,
                              symbol_type& caller, bool scan) {
  std::string saved_file = current_file;
  int saved_line = current_line;
  std::snprintf(current_file, sizeof current_file, "%s", m_path.c_str());
  std::string cpp_path = file_of(name, ini.src_ext), summary_path = summary_of(name);
  std::string var_path = file_of(name, "sym");
  if (!scan) std::remove(cpp_path.c_str());
  std::remove(summary_path.c_str());
  std::ifstream m_file;
  open_read(m_file, m_path.c_str());
  std::ostringstream summary, cpp;
  summary << m_path << "\n";
  current_line = 1;
  int first_type = TYPE_UNSET;
  // The functions a script defines: their text goes to a file of its own,
  // which the program includes ahead of the script's code.
  std::vector<std::pair<source_pos, int>> local_functions;
  std::ostringstream local_cpp;
  for (int ordinal = 1;; ordinal++) {
    symbol_type unit_table;
    if (!scan) {
      unit_table.merge(table, 2);
      add_file_functions(unit_table, name);
    }
    if (var_file && path_exists(var_path)) unit_table.load_types(var_path.c_str());
    parser_t p;
    init_parser(p, *this, unit_table, &caller, scan);
    std::size_t local = ordinal - 2;
    if (ordinal > 1 && local < local_functions.size()) {
      m_file.clear();
      m_file.seekg(local_functions[local].first);
      current_line = local_functions[local].second;
      p.script_function = 1;
    }
    std::string header_name;
    std::ostringstream header;
    std::ostream& out = p.script_function ? local_cpp : cpp;
    int more = translate_function(p, ordinal, name, m_file, out, header_name, header, summary);
    if (ordinal == 1) {
      first_type = p.info.type_code;
      local_functions = p.local_functions;
      // Another file runs a script in its own body, where no function can be
      // defined; only the main script's functions have a place of their own.
      if (!local_functions.empty() && items.name != name)
        fatal_error_at(local_functions[0].second,
                       "functions defined in a script are supported in the main script only");
    }
    // A header that comes out as it was keeps its time: the units that include it
    // need no compile when only the function's body changed.
    if (!scan) rewrite_keeping_time(header_name, [&] { write_file(header_name, header.str()); });
    if (var_file) unit_table.save_types(var_path.c_str(), 30);
    // A script's units are its own statements and the functions it defines.
    if (local_functions.empty() ? !more : ordinal > static_cast<int>(local_functions.size()))
      break;
  }
  current_line = 0;
  write_file(summary_path, summary.str());
  if (!scan) {
    std::ostringstream text;
    ctext_type().print(text, cpp.str().c_str());
    write_file(cpp_path, text.str());
    std::string local_path = file_of(name, "local." + ini.src_ext);
    std::remove(local_path.c_str());
    if (!local_functions.empty()) {
      std::ostringstream functions;
      ctext_type().print(functions, local_cpp.str().c_str());
      write_file(local_path, functions.str());
    }
  }
  std::snprintf(current_file, sizeof current_file, "%s", saved_file.c_str());
  current_line = saved_line;
  return first_type;
}

// One function's four sections of a unit summary, and how many of them the
// file holds (a summary cut short ends inside a block).
struct summary_block {
  symbol_type called, feval, externs, declared;
  int sections = 0;
};

// Merges the entries of `from` whose names are not among `hidden`.
static void merge_visible(symbol_type& into, const symbol_type& from, int mode,
                          const std::set<std::string>& hidden) {
  symbol_type visible;
  for (int e = 0; e <= from.last_entry(); e++)
    if (!hidden.count(from.entry_name(e)))
      visible.entry_info(visible.add(from.entry_name(e), from.entry_kind(e), from.entry_info(e),
                                     true)) = from.entry_info(e);
  into.merge(visible, mode);
}

// Every function of the unit's file has a block of four sections in its summary.
// The functions after the first are the file's own: they are kept for its
// translation (subfunctions) and stay out of the project and the caller, where
// a function of the same name elsewhere, or the library's, is meant.
void project_t::read_summary(const char* name, symbol_type& caller, bool final) {
  std::ifstream in(summary_of(name));
  std::string first_line;
  if (!std::getline(in, first_line)) return;
  std::vector<std::unique_ptr<summary_block>> blocks;
  while (blocks.empty() || blocks.back()->sections == 4) {
    blocks.push_back(std::make_unique<summary_block>());
    summary_block& b = *blocks.back();
    if (b.called.read_section(in, "[called]", SYM_CALLED, false)) break;
    b.sections = 1;
    if (b.feval.read_section(in, "[feval]", SYM_FEVAL, false)) break;
    b.sections = 2;
    if (b.externs.read_section(in, "[extern]", SYM_GLOBAL, false)) break;
    b.sections = 3;
    if (b.declared.read_section(in, "[declare]", SYM_DECLARED, false)) break;
    b.sections = 4;
  }
  std::vector<std::pair<std::string, symbol_info>>& locals = subfunctions[name];
  locals.clear();
  std::set<std::string> hidden;
  for (std::size_t k = 1; k < blocks.size(); k++) {
    const symbol_type& called = blocks[k]->called;
    if (blocks[k]->sections == 0 || called.last_entry() < 0) continue;
    locals.push_back({called.entry_name(0), called.entry_info(0)});
    hidden.insert(called.entry_name(0));
  }
  for (std::size_t k = 0; k < blocks.size() && blocks[k]->sections > 0; k++) {
    summary_block& b = *blocks[k];
    merge_visible(table, b.called, 1, hidden);
    merge_visible(caller, b.called, 1, hidden);
    int entry = table.lookup(name, SYM_ANY_FUNCTION);
    symbol_info info = entry >= 0 ? table.entry_info(entry) : symbol_info();
    if (b.called.last_entry() >= 0) {
      // Any function of the file, a subfunction too, may need a dispatcher.
      const symbol_info& own = b.called.entry_info(0);
      items.uses_feval |= own.uses_feval != 0;
      items.uses_nargin |= own.uses_nargin_call != 0;
      items.uses_nargout |= own.uses_nargout_call != 0;
      if (k == 0) seen.add(b.called.entry_name(0), SYM_ANY_FUNCTION, info);
    }
    if (b.sections < 2) break;
    merge_visible(table, b.feval, 0, hidden);
    if (b.sections < 3) break;
    if (final) table.merge(b.externs, 0);
    if (b.sections < 4) break;
    if (final && !compiled_separately(info)) {
      caller.merge(b.externs, 1);
      caller.merge(b.declared, 1);
    }
  }
}
