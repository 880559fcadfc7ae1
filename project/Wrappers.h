// DLL wrappers: the body of a DLL's glue, which exports every translated function of the
// main M-file through a flat wrapper with pointer arguments, and the declaration files
// through which other languages call them.
#pragma once
#include <ostream>
#include <string>

#include "config/Ini.h"
#include "project/items.h"

// Writes the wrappers of the prototypes in "<header_base>.h" (the main's declaration
// header) to text, after the glue's common head, and the declaration files of the
// mode's language. The project "zorlib" is the runtime library's own DLL: it exports
// the matrix access functions only. Fatal: "could not read %s", "could not write %s".
void write_dll_body(std::ostream& text, const project_items_t& p, const Ini& ini,
                    const std::string& header_base);
