// Symbol table exchange: record text form, bracketed sections, merging, variable type files.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <istream>
#include <string>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "symbols/SYMBOL.h"

std::string info_text(const symbol_info& r) {
  char numbers[128];
  std::snprintf(numbers, sizeof numbers, " %d %d %d %d %d %d %d", r.n_in, r.n_out,
                r.has_varargin, r.has_varargout, r.uses_feval, r.uses_nargin_call,
                r.uses_nargout_call);
  // A record with type "double", n_in 2, n_out 1 and the rest 0 reads " double 2 1 0 0 0 0 0";
  // type_name's shared buffer is copied into the new string at once.
  return std::string(" ") + datatypes.type_name(r.type_code) + numbers;
}

symbol_info info_parse(const char* text) {
  symbol_info r;
  char name[512] = "";
  // sscanf stops at the first field that does not convert, so n counts the fields read; %511s
  // leaves room for the terminator in name.
  int n = std::sscanf(text, "%511s %d %d %d %d %d %d %d", name, &r.n_in, &r.n_out,
                      &r.has_varargin, &r.has_varargout, &r.uses_feval, &r.uses_nargin_call,
                      &r.uses_nargout_call);
  // Any missing field resets the whole record to its defaults, so a partial record keeps none of
  // its integers.
  if (n < 8) r = symbol_info();
  // The type is looked up from whatever name was read, whether or not the record was complete.
  r.type_code = datatypes.find(name);
  return r;
}

static void strip_cr(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// Lines of a section: "name record"; a line without a record cannot be read and is
// skipped with a warning. In "[replace]" the lines alternate old name, new name.
int symbol_type::read_section(std::istream& in, const char* header, int kind, bool always_add) {
  std::string line;
  std::getline(in, line);
  strip_cr(line);
  // Only the start of the line must match, so text after the header is allowed; the line is
  // consumed even when it does not match.
  if (line.compare(0, std::strlen(header), header) != 0) return 1;
  for (;;) {
    int c = in.peek();
    // The section ends at end of file or before a line beginning with '[', which stays unread for
    // the next read_section call.
    if (c == std::char_traits<char>::eof() || c == '[') return 0;
    std::getline(in, line);
    strip_cr(line);
    const char* end = skip_word(line.c_str());
    const char* rest = skip_blanks(end);
    // Rejects a line that starts with a blank or is empty, and one with nothing after its name.
    if (end == line.c_str() || *rest == '\0') {
      char text[600];
      std::snprintf(text, sizeof text, "symbol_type::read_section: no record in line '%.500s' - skipped",
                    line.c_str());
      show_error(text);
      continue;
    }
    std::string name(line.c_str(), end - line.c_str());
    symbol_info record = info_parse(rest);
    int e = add(name.c_str(), kind, record, always_add);
    // The record is stored even when add returned an existing entry, so the section's record
    // replaces the one already held.
    info[e] = record;
    // Starting with SYM_DEFINE_FROM the lines alternate FROM, TO, FROM, ...; any other starting
    // kind stays the same for every line.
    if (kind == SYM_DEFINE_FROM) kind = SYM_DEFINE_TO;
    else if (kind == SYM_DEFINE_TO) kind = SYM_DEFINE_FROM;
  }
}

// Mode 1: the callee is a script whose workspace becomes part of the caller's.
void symbol_type::merge(const symbol_type& source, int mode) {
  const int outer_kinds = SYM_LOCAL | SYM_DECLARED | SYM_INPUT | SYM_OUTPUT | SYM_RESULT;
  const int global_kinds = SYM_GLOBAL | SYM_SHARED_GLOBAL;
  const int project_kinds =
      SYM_RESERVED_VAR | SYM_RESERVED_FUNCTION | SYM_DEFINE_FROM | SYM_DEFINE_TO | SYM_SHADOWED;
  for (int e = 0; e <= source.last_entry_; e++) {
    const char* name = source.text[e];
    int kind = source.type[e];
    const symbol_info& record = source.info[e];
    if (mode == 0) {
      add(name, kind, record);
    } else if (mode == 1) {
      // Variables of the script become declared variables of the caller and its globals shared
      // globals; reserved and define entries are not taken over.
      if (kind & outer_kinds) {
        add(name, SYM_DECLARED, record);
      } else if (kind & global_kinds) {
        add(name, SYM_SHARED_GLOBAL, record);
      } else if (kind & SYM_ANY_FUNCTION) {
        int d = add(name, kind, record);
        // An existing function entry is returned by add unchanged; its record is then replaced
        // unless the script's record has the unknown type.
        if (record.type_code != datatypes.unknown_type()) info[d] = record;
      }
    } else if (mode == 2) {
      // With always_add, project names are added even when present; every function kind becomes
      // plain SYM_FUNCTION, and variables are left out.
      if (kind & project_kinds) add(name, kind, record, true);
      else if (kind & SYM_ANY_FUNCTION) add(name, SYM_FUNCTION, record, true);
    }
  }
}

void symbol_type::load_types(const char* path) {
  std::ifstream f;
  open_read(f, path);
  std::string name;
  int kind, code;
  // Reading ends at end of file or at the first field that does not parse as a word followed by
  // two integers.
  while (f >> name >> kind >> code) {
    symbol_info record;
    record.type_code = code;
    // Without always_add a name already present in the kind group keeps its old type, and the
    // file's code is not applied to it.
    add(name.c_str(), kind, record);
  }
}

void symbol_type::save_types(const char* path, int mask) const {
  std::ofstream f;
  open_write(f, path);
  // A local x of type code 3 is written "x 2 3", the form load_types reads back.
  for (int e = 0; e <= last_entry_; e++)
    if (type[e] & mask) f << text[e] << ' ' << type[e] << ' ' << info[e].type_code << '\n';
}
