// Statement output: writes a translated statement as C++ text, with the
// function prologue after the header and the epilogue at the end of the unit.
#pragma once
#include <ostream>

#include "statements/parser_t.h"

// Writes p.statement as translate_statement left it. Writes the marker line
// "//$HEADER" where the file translation puts the function's head and local
// declarations, and the epilogue once the unit has ended.
void write_statement(parser_t& p, std::ostream& out);

// Writes tokens [from, to) of p.statement as C++ text.
void write_token_range(const parser_t& p, std::ostream& out, int from, int to);
