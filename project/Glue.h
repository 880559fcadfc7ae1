// Main and target glue: the C++ file that connects the main function to the world the
// result is built for (console program, mexhelp program, MEX file, Xmath LNX module,
// IDL module); the DLL wrappers write their own body after the common head.
#pragma once
#include <functional>
#include <ostream>
#include <string>

#include "config/Ini.h"
#include "project/items.h"
#include "symbols/SYMBOL.h"

// "g_" and the project name, cut to 8 characters in all.
std::string glue_name(const std::string& project_name);
// The glue's variables: "in01", "out02" and so on.
std::string glue_var(const char* stem, int k);

// Writes the body of a DLL glue (modes with bit 16) after the common head.
using dll_body_writer = std::function<void(std::ostream& text)>;

// Writes "<glue name>.<source ext>" for the main in the project table and marks the
// main as a function, so that the compile step compiles and links the glue.
// Returns false when there is no glue: a console main with inputs under "make".
// Fatal: "function '%s' accepts input arguments and can not be used as main.",
// "IDL compiled modules must have exactly one output argument.", "could not write %s".
bool write_glue(project_items_t& p, const Ini& ini, symbol_type& project_table,
                const dll_body_writer& dll_body = nullptr);
