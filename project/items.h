// Project items: the names, flags and build texts of one run that the compile, link,
// glue and dispatcher steps read and extend; the project object owns one of these.
#pragma once
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/Ini.h"

// build_mode values that the project steps test; bit 16 marks a dynamic library.
const int MODE_PROGRAM = 1;
const int MODE_MEXHELP = 2;
const int MODE_MEX = 4;
const int MODE_XMATH = 8;
const int MODE_DLL_BIT = 16;
const int MODE_IDL = 19;

struct project_items_t {
  std::string name;  // base name of the main M-file
  std::string root;  // root directory with its trailing separator
  int make = 0, verbose = 0, mat2cpp = 0, lines = 0, force = 0, ive = 0;
  int mode = MODE_PROGRAM;
  int main_type = 0;  // index into the data type table

  // Formed by form_names.
  std::string output_name;    // program or library file
  std::string response_name;  // "%s.rsp"
  std::string reserved_name;  // "%szorvex.rsv" with the root

  // With make: the makefile's text, written to "%s.mak" when the project is linked;
  // the main file and the switches that the makefile's translation rule repeats;
  // the M-files and the files their translation writes (for that rule and clean).
  std::ostringstream makefile;
  std::vector<std::string> rerun_args;
  std::vector<std::string> m_files, translated, retranslated_when_missing;
  // Where a compile rule's included files go, and its source: they are known only
  // when every unit of the project has been translated.
  std::vector<std::pair<std::size_t, std::string>> includes_at;
  std::string objects;             // object list, one entry per line
  std::string* commands = nullptr;  // the driver's command list

  // Set when a translated unit needs the dispatcher of that name.
  bool uses_feval = false, uses_nargin = false, uses_nargout = false;
};

// The output, response file and reserved-word file names of the project.
void form_names(project_items_t& p, const Ini& ini);
