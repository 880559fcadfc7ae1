// Reserved-word file: reads the three sections of zorvex.rsv into the project table.
#include "project/Reserved.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

// The sections themselves hold only entry lines; comments and blank lines are taken
// out first so that the file can be grouped and explained without disturbing the
// "[replace]" pairs, which alternate line by line.
static std::string entry_lines(std::istream& in) {
  std::string text, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (*skip_blanks(line.c_str()) == '\0' || line[0] == '%') continue;
    text += line;
    text += '\n';
  }
  return text;
}

void load_reserved(symbol_type& table, const char* path) {
  std::ifstream file;
  open_read(file, path);
  version_check(file, path);
  std::istringstream sections(entry_lines(file));
  if (table.read_section(sections, "[reserved functions]", SYM_RESERVED_FUNCTION, false) ||
      table.read_section(sections, "[reserved vars]", SYM_RESERVED_VAR, false) ||
      table.read_section(sections, "[replace]", SYM_DEFINE_FROM, true))
    fatal_error("Could not read %s", path);
}

// Written by the translation for operators, statements and calls by name: a+b
// stays the library's plus, whatever M-file is named so.
static const char* const translator_names[] = {
    "BR", "CL", "TM", "and_", "cells", "colon", "ctranspose", "eq", "feval", "forelem",
    "forsize", "ge", "gt", "istrue", "ldivide", "le", "loadascii", "loadif", "lt", "mcase",
    "minus", "mldivide", "mpower", "mrdivide", "mswitch", "mtimes", "nargin", "nargout", "ne",
    "not_", "or_", "plus", "power", "ramp", "rdivide", "saveascii", "saveasciiz", "savev7",
    "savez", "system", "times", "transpose", "uminus", "whos_line", "xor_"};

static bool written_by_translator(const char* name) {
  for (const char* t : translator_names)
    if (!std::strcmp(t, name)) return true;
  return false;
}

// The names of the M-files in the path's folders, listed once: asking the file
// system about each of the thousand library names took most of a translation.
static std::unordered_set<std::string> m_files_on(const mpath_t& path) {
  std::unordered_set<std::string> names;
  for (int n = 0; n < path.count(); n++) {
    std::error_code ec;
    std::filesystem::directory_iterator dir(*path.getdirn(n) ? path.getdirn(n) : ".", ec);
    for (; !ec && dir != std::filesystem::directory_iterator(); dir.increment(ec))
      if (dir->path().extension() == ".m") names.insert(dir->path().stem().string());
  }
  return names;
}

void shadow_reserved(symbol_type& table, mpath_t& path, int first) {
  const std::unordered_set<std::string> m_files = m_files_on(path);
  int last = table.last_entry();
  for (int e = first; e <= last; e++) {
    int& kind = table.entry_kind(e);
    const char* name = table.entry_name(e);
    if (!(kind & (SYM_RESERVED_FUNCTION | SYM_DEFINE_FROM)) || written_by_translator(name) ||
        !m_files.count(name) || !path.find(name))
      continue;
    if (kind & SYM_RESERVED_FUNCTION) {
      kind = SYM_SHADOWED;
    } else {
      kind = 0;
      table.entry_kind(e + 1) = 0;
      table.add(name, SYM_SHADOWED, symbol_info());
    }
  }
}
