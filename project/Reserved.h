// Reserved-word file: the runtime library's functions, variables and word replacements.
#pragma once
#include "symbols/SYMBOL.h"

// Reads zorvex.rsv into the table: "[reserved functions]" as SYM_RESERVED_FUNCTION,
// "[reserved vars]" as SYM_RESERVED_VAR and the "[replace]" pairs as SYM_DEFINE_FROM
// and SYM_DEFINE_TO. Lines that begin with "%" and empty lines are comments.
// Fatal: "could not read %s", "Wrong version of %s", "Could not read %s" when a
// section header is missing or out of order.
void load_reserved(symbol_type& table, const char* path);
