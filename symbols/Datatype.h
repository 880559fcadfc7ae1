// Data type table: the matrix element types of zorvex.dt and their C++ spellings.
#pragma once
#include <string>

// A type code is an index into the table plus the cell or scalar flag.
const int TYPE_INDEX_MASK = 63;
const int CELL_BIT = 64;
const int SCALAR_BIT = 128;
// A type not yet determined; the table never holds 32 types, so it names no entry.
const int TYPE_UNSET = 31;

class datatype_t {
 public:
  static const int max_types = 30;

  datatype_t();
  datatype_t(const datatype_t&) = delete;
  datatype_t& operator=(const datatype_t&) = delete;

  // Clears the table, checks the version line and adds every further line.
  void load(const char* path);
  // One line of the file: a type ("name comment") or a library number (word of 0-2 characters).
  void add(const char* line);
  void clear();

  // Type code of a name, its number, "m" name, "cell_of_" name or "scalar_of_" name; -1 if none.
  int find(const char* text) const;
  // The next three share one result buffer: a result is valid until the next call of any of them.
  const char* type_name(int code);
  const char* declared_type(int code);   // C++ type of a variable
  const char* reference_type(int code);  // C++ type of a by-reference output parameter
  const char* junk_type(int code) const;  // "junkM", the dummy for an unused output
  const char* comment(int code) const;
  bool is_script(int code) const;

  int last_type() const { return last_type_; }
  int struct_type() const { return struct_type_; }
  int func1M_type() const { return func1M_type_; }
  int function_type() const { return function_type_; }
  int script_type() const { return script_type_; }
  int unknown_type() const { return unknown_type_; }
  int default_type() const { return default_type_; }

 private:
  int checked_index(int code) const;
  void add_library_number(const std::string& word);

  std::string names[max_types];
  std::string comments[max_types];
  int last_type_;
  int struct_type_, func1M_type_, function_type_, script_type_, unknown_type_;
  int default_type_;
  std::string result;  // the shared buffer of type_name, declared_type, reference_type
};

// The one program-wide table, loaded by the driver from the root directory.
extern datatype_t datatypes;
