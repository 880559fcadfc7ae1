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
// source line `line`. Returns false when more than one statement follows.
bool read_text_statement(const std::string& text, int line, tokens_t& out);

// The M text of the string literal at token k, as the source spelled it:
// 'it''s' -> it's.
std::string literal_text(const tokens_t& t, int k);

// A statement eval(text) or eval(text, catch_text) of literal texts is
// replaced by the statements of its text, which p's input reads next (the
// second text as the handler of a try). Returns whether it was.
bool expand_literal_eval(parser_t& p);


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
