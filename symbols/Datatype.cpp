// Data type table: reads zorvex.dt and spells type codes as C++ types.
#include "symbols/Datatype.h"

#include <cctype>
#include <cstring>
#include <fstream>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

// The one program-wide table; its constructor clears it, so before load it holds no types, every
// special index is -1 and the default type is 0.
datatype_t datatypes;

datatype_t::datatype_t() { clear(); }

void datatype_t::clear() {
  for (int i = 0; i < max_types; i++) {
    names[i].clear();
    comments[i].clear();
  }
  last_type_ = -1;
  struct_type_ = func1M_type_ = function_type_ = script_type_ = unknown_type_ = -1;
  default_type_ = 0;
}

void datatype_t::load(const char* path) {
  // A table that already holds types is emptied first, so a second load replaces the types instead
  // of appending to them.
  if (last_type_ >= 0) clear();
  std::ifstream f;
  open_read(f, path);
  version_check(f, path);
  std::string line;
  while (std::getline(f, line)) {
    // Files with CRLF line ends leave a '\r' after getline; dropping it keeps it out of the last
    // name or comment.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    add(line.c_str());
  }
}

// A library-number line holds the number of a data type for which the runtime
// library was built; it is read in decimal, as the library build writes it.
void datatype_t::add_library_number(const std::string& word) {
  bool digits = !word.empty();
  for (char c : word) digits = digits && std::isdigit((unsigned char)c);
  int n = digits ? std::stoi(word) : -1;
  if (n < 0 || n >= max_types) fatal_error("datatypes:: wrong library number");
  default_type_ = n;
}

void datatype_t::add(const char* line) {
  const char* blank = std::strchr(line, ' ');
  std::string word = blank ? std::string(line, blank - line) : std::string(line);
  // Words of up to two characters are library numbers, so a type name needs at least three
  // characters; an empty line also lands here and is fatal there.
  if (word.size() <= 2) {
    add_library_number(word);
    return;
  }
  if (last_type_ + 1 >= max_types) fatal_error("datatype_t::add: too many types");
  int i = ++last_type_;
  names[i] = word;
  // A type line without a blank gets a one-blank comment.
  comments[i] = blank ? blank + 1 : " ";
  if (word == "struct") struct_type_ = i;
  else if (word == "func1M") func1M_type_ = i;
  else if (word == "function") function_type_ = i;
  else if (word == "script") script_type_ = i;
  else if (word == "unknown") unknown_type_ = i;
}

int datatype_t::find(const char* text) const {
  for (int i = 0; i <= last_type_; i++) {
    const std::string& n = names[i];
    // With names[3] == "double", each of "double", "3" and "mdouble" gives 3, "cell_of_double"
    // gives 3 + 64 = 67 and "scalar_of_double" gives 3 + 128 = 131.
    if (n == text || std::to_string(i) == text || (text[0] == 'm' && n == text + 1)) return i;
    if ("cell_of_" + n == text) return i + CELL_BIT;
    if ("scalar_of_" + n == text) return i + SCALAR_BIT;
  }
  return -1;
}

int datatype_t::checked_index(int code) const {
  // The low six bits hold the index and the flag bits are dropped: code 67 checks and returns
  // index 3.
  int i = code & TYPE_INDEX_MASK;
  if (i > last_type_) fatal_error("datatype_t: index out of range");
  return i;
}

const char* datatype_t::type_name(int code) {
  const std::string& n = names[checked_index(code)];
  if (code & CELL_BIT) result = "cell_of_" + n;
  else if (code & SCALAR_BIT) result = "scalar_of_" + n;
  else result = n;
  return result.c_str();
}

// Types from "func1M" on are no matrices: their names are C++ types as they stand.
const char* datatype_t::declared_type(int code) {
  int i = checked_index(code);
  // With no "func1M" line func1M_type_ stays -1, so every index takes this branch and keeps its
  // plain name.
  if (i >= func1M_type_) return type_name(code);
  // For index 3 named "double" below func1M, code 3 gives "M<double>", 67 gives "M< M<double> >"
  // and 131 gives "double".
  if (code & CELL_BIT) result = "M< M<" + names[i] + "> >";
  else if (code & SCALAR_BIT) result = names[i];
  else result = "M<" + names[i] + ">";
  return result.c_str();
}

const char* datatype_t::reference_type(int code) {
  int i = checked_index(code);
  // Only the cell bit is tested, so a scalar code also gets the Mr form: 131 gives "Mr<double>".
  if (code & CELL_BIT) result = "M< M<" + names[i] + "> >&";
  else result = "Mr<" + names[i] + ">";
  return result.c_str();
}

const char* datatype_t::junk_type(int code) const {
  // Called only for its range check; every valid code yields the same text.
  checked_index(code);
  return "junkM";
}

const char* datatype_t::comment(int code) const { return comments[checked_index(code)].c_str(); }

// An undetermined type counts as a script, as does the "script" entry.
bool datatype_t::is_script(int code) const { return code == TYPE_UNSET || code == script_type_; }
