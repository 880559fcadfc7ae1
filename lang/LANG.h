// Foreign-language declarations: C++ prototype lines of a DLL's exports declared in
// Visual Basic, Delphi, C, PowerBuilder and ObjectAda, one file per language.
#pragma once
#include <fstream>
#include <string>

// Language codes; LANG_ALL opens every file of the set.
const int LANG_ALL = 16;
const int LANG_VB = 17;
const int LANG_DELPHI = 18;
const int LANG_C = 20;
const int LANG_PB = 21;
const int LANG_ADA = 22;
const int LANG_COUNT = 5;

// A prototype as the declarations see it: names each followed by "$", one type
// letter per parameter ("i" int, "d" double or m_type, "m" matrix, "?" other).
struct prototype_t {
  std::string name;
  bool procedure = false;
  std::string in_names, out_names, in_letters, out_letters;
};

// Reads a prototype line; false when it is not one the declarations can pass.
bool parse_prototype(const std::string& line, bool result_parameter, prototype_t& p);

class declarations_t {
 public:
  // The files are "<base>.<ext>"; the compiler code decides the link names and
  // whether the Unix forms of the declarations are written (see LANG.cpp).
  declarations_t(const std::string& base, int compiler);
  ~declarations_t();
  declarations_t(const declarations_t&) = delete;
  declarations_t& operator=(const declarations_t&) = delete;

  // Opens (creates) one language's file, or with LANG_ALL every file not yet open.
  // Fatal "unknown target", "could not write %s".
  void open(int language);
  void write_comment(const std::string& text);
  void write_all(const std::string& text);
  void write_for(const std::string& text, int language);
  // Declares the prototype line in every open file; false when it is no prototype.
  bool declare_all(const std::string& dll, const std::string& line, bool numbered,
                   bool result_parameter);

 private:
  std::string base;
  int compiler;
  bool unix_forms;
  std::ofstream files[LANG_COUNT];
};
