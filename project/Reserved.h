// Reserved-word file: the runtime library's functions, variables and word replacements.
#pragma once
#include "input/MPATH.h"
#include "symbols/SYMBOL.h"

// Reads zorvex.rsv into the table: "[reserved functions]" as SYM_RESERVED_FUNCTION,
// "[reserved vars]" as SYM_RESERVED_VAR and the "[replace]" pairs as SYM_DEFINE_FROM
// and SYM_DEFINE_TO. Lines that begin with "%" and empty lines are comments.
// Fatal: "could not read %s", "Wrong version of %s", "Could not read %s" when a
// section header is missing or out of order.
void load_reserved(symbol_type& table, const char* path);

// A user's M-file on the search path replaces the runtime library function of
// its name, as in Octave: the reserved entry becomes SYM_SHADOWED, a "[replace]"
// pair of that name is dropped and the name marked SYM_SHADOWED, so that calls
// find the M-file and its C++ name differs from the library's. Operators and the
// other functions that the translation itself writes keep the library's. Entries
// before `first` (the command line's defines) stay as they are.
void shadow_reserved(symbol_type& table, mpath_t& path, int first);
