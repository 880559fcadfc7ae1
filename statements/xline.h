// Statement translator: rewrites one M statement, in place in its token list,
// into the tokens of one or more C++ statements.
#pragma once
#include "statements/parser_t.h"

// Translates p.statement as the statement reader left it. Before the first
// statement the caller sets up p (see init_parser of output/Parser.h):
// project, table, workspace (may be null), default type, scan-only flag,
// function name and function_type_code.
void translate_statement(parser_t& p);

// Copies `text` into the function name field; a name longer than the field
// holds is fatal (reported at the source line `line` when it is above 0).
void set_function_name(parser_t& p, const char* text, int line = 0);
