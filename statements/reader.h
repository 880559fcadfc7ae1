// Statement reader: gathers the tokens of one M statement and puts the
// statement into the shape that the statement translator expects.
#pragma once
#include <istream>
#include <ostream>

#include "statements/parser_t.h"

// Reads one statement from `in` into p.statement, which then always ends with
// the token "\n". Echo text of the source goes to `echo` while echo is on.
void read_statement(parser_t& p, std::istream& in, std::ostream& echo);

// Reads M text that the program holds in a string (str2func('@(x) x + 1'),
// inline('x^2'), eval('y = 2')) as one statement into `out`, its tokens on
// source line `line`. Returns false when more than one statement follows;
// `display` tells whether the statement shows its result (no semicolon).
bool read_text_statement(const std::string& text, int line, tokens_t& out, bool* display = nullptr);


// Declares every variable that the rest of the function assigns anywhere
// (x = ..., x(i) = ..., s.f = ..., [a, b] = ..., for k = ...), except names
// that a global or persistent statement shares. Reads ahead from where p's
// reader stands, with a reader of its own, and leaves the input as it was.
void predeclare_variables(parser_t& p, std::istream& in);

// +1 for a statement that opens a block closed by an end keyword (function,
// if, for, while, ...), -1 for one that closes it, 0 otherwise.
int block_step(const tokens_t& t);

// Stops with a report when the statement is not M (an unbalanced bracket, a
// statement that begins with an operator such as a pasted ">>" prompt,
// nothing after "=") or uses a construct the translator does not support
// (try, classdef, dynamic field names, chained brace indexing,
// default parameter values).
void check_syntax(const tokens_t& t);
