// What the translator of one unit asks of the project: called functions, the
// file's settings, and the search path for cd.
#pragma once
#include "symbols/SYMBOL.h"

// The project implements this; the translator state holds a pointer to it.
struct unit_resolver {
  virtual ~unit_resolver() = default;

  // Brings the unit `name` up to date and merges its record (and, for a
  // script, its workspace) into `table`. With `query` set only the callee's
  // summary is made available, without translating it in full. A name that
  // has no M-file on the search path is the project's fatal error.
  virtual void unit(const char* name, bool main, symbol_type& table, bool query) = 0;

  // The file's default matrix type (a type code of the data type table).
  virtual int default_type() const = 0;
  // The runtime-library variant written after "#define ZRLIB ".
  virtual int library_variant() const = 0;
  // With the line option every written statement gets a "#line" directive.
  virtual bool line_option() const = 0;
  // Extension of generated C++ sources; a script's translation is included
  // under its name and this extension.
  virtual const char* source_extension() const = 0;
  // A directory named by cd, searched for M-files from now on.
  virtual void add_search_dir(const char* dir) = 0;
  // True for a name known to be a function: a library function, or a unit met
  // so far in this run.
  virtual bool known_function(const char* name) const = 0;
  // True when the search path holds a function file (not a script) of that name.
  virtual bool function_file(const char*) { return false; }
  // False when no M-file of that name can be found: a call of it is M's
  // run-time error instead of a unit.
  virtual bool has_m_file(const char*) { return true; }
};
