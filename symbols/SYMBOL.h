// Symbol table of a unit or of the project: names with kind flags and info records,
// kept in insertion order with a name-sorted index for binary search.
#pragma once
#include <iosfwd>
#include <string>

#include "symbols/Datatype.h"

// Kinds of an entry; one entry may carry several bits.
const int SYM_RESERVED_VAR = 1;        // "[reserved vars]" of the reserved-word file
const int SYM_LOCAL = 2;               // local variable of the unit
const int SYM_DECLARED = 4;            // variable declared elsewhere (for counters, script workspace)
const int SYM_GLOBAL = 8;              // named in a global statement; "[extern]"
const int SYM_SHARED_GLOBAL = 16;      // global taken over from a called script
const int SYM_INPUT = 32;              // input argument
const int SYM_OUTPUT = 64;             // output argument (with SYM_LOCAL)
const int SYM_RESULT = 128;            // the function's return value
const int SYM_CALLED = 256;            // a function the unit calls; "[called]"
const int SYM_FUNCTION = 512;          // a function known to the project
const int SYM_FEVAL = 1024;            // may be called through feval; "[feval]"
const int SYM_RESERVED_FUNCTION = 2048;  // "[reserved functions]"
const int SYM_DEFINE_FROM = 8192;      // left side of a define or "[replace]" pair
const int SYM_DEFINE_TO = 16384;       // right side; the entry after its SYM_DEFINE_FROM
// A runtime library function that a user's M-file of the same name replaces; the
// user's function then takes a C++ name of its own (cpp_function_name).
const int SYM_SHADOWED = 32768;
// Only in the table of a function being translated: a function after the first
// of its M-file (a subfunction), and the entry naming the file's C++ base name.
// A subfunction's C++ name is that base, "__" and its name: files may hold
// subfunctions of one name.
const int SYM_SUBFUNCTION = 65536;
const int SYM_FILE = 131072;
const int SYM_ANY_VARIABLE = 62;
const int SYM_ANY_FUNCTION = 768;
const int SYM_ANY = 8191;              // every kind but the two define kinds

// Data type and signature of a name; for variables only type_code is used.
struct symbol_info {
  int type_code = TYPE_UNSET;
  int n_in = 0;
  int n_out = 0;
  int has_varargin = 0;
  int has_varargout = 0;
  int uses_feval = 0;
  int uses_nargin_call = 0;
  int uses_nargout_call = 0;
};

// Text form of a record as in summary files: " typename i1 i2 ... i7" (each item after a blank).
std::string info_text(const symbol_info& info);
// Reads "typename i1 ... i7"; with fewer than 8 fields the integers are 0. The type
// name is looked up in the data type table in any case (-1 when it is not a type).
symbol_info info_parse(const char* text);

// The C++ identifier of an M name: names that M allows but C++ reserves (keywords,
// alternative tokens, "main", the runtime's type names, the macros of the C and
// C++ headers) get a "_" appended; a character that no identifier may hold (the
// "-" of a file name) becomes "_". Every other name is unchanged.
std::string cpp_name(const char* m_name);


class symbol_type {
 public:
  static const int growth = 1024;

  symbol_type();
  ~symbol_type();
  symbol_type(const symbol_type&) = delete;
  symbol_type& operator=(const symbol_type&) = delete;

  // Adds a copy of the name; without always_add an entry of the same kind group is
  // returned unchanged. A member a.b.c creates its missing parents as structures.
  int add(const char* name, int kind, const symbol_info& info, bool always_add = false);
  // Position in name order where the name stands or would be inserted.
  int search(const char* name) const;
  int first_match(const char* name) const;
  // results[j]: the entry of that name whose kind shares a bit with masks[j], or -1.
  void lookup_kinds(const char* name, const int* masks, int n, int* results) const;
  int lookup(const char* name, int mask) const;
  // Moves the cursor (-1 to start) to the next entry of a matching kind; -1 at the end.
  void next_of_kind(int mask, int& cursor) const;

  char* entry_name(int e) const;
  symbol_info& entry_info(int e) const;
  int& entry_kind(int e) const;  // index -1 reads as a zero kind
  int last_entry() const { return last_entry_; }
  int sorted(int position) const;  // the entry index at a position in name order

  // "()" for a call of a function without arguments (not bare), "_" for a variable
  // named like a reserved function, else "".
  const char* name_suffix(const char* name, bool bare) const;

  // Reads a "[header]" section of name-and-record lines: 0 read, 1 header not found.
  int read_section(std::istream& in, const char* header, int kind, bool always_add);
  // mode 0 copy, 1 take over a script's workspace, 2 fresh unit table from the project table.
  void merge(const symbol_type& source, int mode);
  // Variable types kept between runs: lines "name kind type_code".
  void load_types(const char* path);
  void save_types(const char* path, int mask) const;

 private:
  int search_in(const char* name, int n) const;
  void check_index(int e) const;
  void grow();

  char** text;
  int* type;
  symbol_info* info;
  int* srtd;
  int last_entry_;
  int capacity;
};

// The base name of the generated files of a user's M function or script: a name
// that the C and C++ headers or the runtime library declare at global scope, or
// that names a header found by "#include <X.h>", or whose library function the
// user's M-file shadows, gets "_m" appended; characters that no identifier may
// hold become "_". The generated dispatchers nargin and nargout keep their
// names: they overload the runtime's nargin() and nargout() on purpose.
std::string cpp_file_name(const symbol_type& table, const char* m_name);
// The C++ name of a user's M function: the cpp_name of its cpp_file_name
// (main -> main_, a C++ keyword).
std::string cpp_function_name(const symbol_type& table, const char* m_name);
