// Reserved-word file: reads the three sections of zorvex.rsv into the project table.
#include "project/Reserved.h"

#include <fstream>
#include <sstream>
#include <string>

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
