// File translation: one M function (or script) of an open M-file becomes its
// C++ text, its declaration file and its sections of the unit summary.
#pragma once
#include <istream>
#include <ostream>
#include <string>

#include "statements/parser_t.h"

// Sets up a fresh translator state for one function of a file: the project,
// the unit's symbol table (the project's table already merged into it), the
// calling workspace (null when none) and the scan-only flag; the default type
// and the library variant come from the project.
void init_parser(parser_t& p, unit_resolver& project, symbol_type& table, symbol_type* workspace,
                 bool scan_only);

// Translates the function number `ordinal` (1 for the first) of the M-file
// `base` read from `m_file`: appends its C++ text to `cpp`, sets
// `header_name` to the name of its declaration file and writes that file's
// text to `header`, and writes its four sections to `summary`. In scan-only
// mode only the summary sections are written. Returns 1 when another function
// follows in the same M-file, else 0.
int translate_function(parser_t& p, int ordinal, const char* base, std::istream& m_file,
                       std::ostream& cpp, std::string& header_name, std::ostream& header,
                       std::ostream& summary);

// The overloads through which function `name` can be called with fewer
// inputs or outputs, then the head of the function itself.
void write_wrappers(parser_t& p, std::ostream& out, const char* name);

// The declarations in a header text: every line that begins with "M<", "C_",
// "double " or "float " and ends with " {" becomes that line with ";" instead of " {".
void extract_prototypes(const std::string& text, std::ostream& out);
