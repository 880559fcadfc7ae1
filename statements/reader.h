// Statement reader: gathers the tokens of one M statement and puts the
// statement into the shape that the statement translator expects.
#pragma once
#include <istream>
#include <ostream>

#include "statements/parser_t.h"

// Reads one statement from `in` into p.statement, which then always ends with
// the token "\n". Echo text of the source goes to `echo` while echo is on.
void read_statement(parser_t& p, std::istream& in, std::ostream& echo);


// Declares every variable that the rest of the function assigns anywhere
// (x = ..., x(i) = ..., s.f = ..., [a, b] = ..., for k = ...), except names
// that a global or persistent statement shares. Reads ahead from where p's
// reader stands, with a reader of its own, and leaves the input as it was.
void predeclare_variables(parser_t& p, std::istream& in);
