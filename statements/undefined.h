// Variables read where they may hold no value: the check around each read,
// with M's message "'x' undefined near line L, column C".
#pragma once
#include <string>

#include "statements/parser_t.h"

// M's message for the name at the given source line and column.
std::string undefined_message(const std::string& name, int line, int column);
// The 1-based column of whole word `name` on line `line` of the M-file being
// translated: its n-th occurrence (from 0) after position `from`; 0 when absent.
int source_column(int line, const std::string& name, int nth, const std::string& after = "");
// M's message for the name at token k read without a value, at its place in
// the source line (the nth time the name stands on that line).
std::string undefined_at(const tokens_t& t, int k);
// The message when the variable at position k of the statement is read where
// it may hold no value yet; empty when the read needs no check.
std::string read_check(const parser_t& p, int k);
// After a statement is written: the names it gives a value at the function's
// own level (x = ..., x(i) = ...) and loop variables need no check from here on.
void note_valued(parser_t& p);
