// Expression translator: in-place rewrites of one statement's tokens into C++ expressions over zorlib matrices.
#pragma once
#include <string>

#include "statements/parser_t.h"

// A call or index takes at most this many arguments; a table of argument
// starts holds one entry more, for the end position.
constexpr int MAX_ARGUMENTS = 62;

// Binding strength of the token at `pos`: -1 outside the list, 0 for
// separators, 1 to 6 for operators, 7 to 9 for brackets and 100 for operands.
// The M negation ~ ranks with ! and the inequality ~= with !=. A kind-5 token
// without a strength is fatal ("parser_t::prec: unknown token").
int precedence(parser_t& p, int pos);

// The last (dir +1) or first (dir -1) token of the operand on that side of the
// operator at `pos`.
int operand_boundary(parser_t& p, int pos, int dir);

// The position of the bracket that closes the one at `open`, -1 when none does.
int closing_bracket(const tokens_t& t, int open);

// The first ",", ")", "]" or "}" at bracket depth 0 from `start` on.
int next_separator(parser_t& p, int start);

// The arguments of the call or index whose "(" or "{" is at `pos`: returns
// their number and fills starts[0..n-1] with their first positions and
// starts[n] with the end position (the closer or the "i_o" marker).
// `starts` has room for MAX_ARGUMENTS + 1 entries.
int argument_list(parser_t& p, int pos, int* starts);

// The 1-based number of the argument that holds `pos`.
int argument_position(parser_t& p, int pos, const int* starts, int n);

// The identifier whose unclosed "(" or "{" holds `pos`, or -1.
int enclosing_index(parser_t& p, int pos);

// The first pass of a statement: ~ and ~= take their C++ spelling ! and !=
// (a lone ~ in an output list stays), and `end` inside an index becomes a
// size query of the indexed name.
void end_pass(parser_t& p);
// Ranges become colon(start,step,stop); a whole-dimension index becomes c_p.
void colon_pass(parser_t& p);
// One postfix operator `op` becomes a call of `function` on its operand.
void postfix_pass(parser_t& p, const char* op, const char* function);
// One infix operator `op` becomes a call of `function` on its two operands.
void infix_pass(parser_t& p, const char* op, const char* function);
// The two postfix passes in their order: ' (ctranspose), .' (transpose).
void postfix_pass(parser_t& p);
// The infix passes in their order: ^ .^ ./ \ .\ .* .+ .-
void infix_pass(parser_t& p);
// & and | with a number or a scalar variable as an operand become and_/or_ calls.
void logic_pass(parser_t& p);
// The passes above in the statement translator's order: end, colon, postfix,
// infix, logic.
void run_expression_passes(parser_t& p);
// Matrix literals, cell literals and brace indexing.
void literal_pass(parser_t& p);
// The text of the anonymous function at tokens [at, end) as M shows it.
std::string handle_text(const tokens_t& t, int at, int end);
// Fields: s.b.c, s(i).a and s.(n) get a token of their own for each run of
// fields (T_FIELD), so that the variable before them is an identifier alone.
void field_tokens(parser_t& p);
// Chains of indexes with fields become calls of the runtime's field
// functions, for writing where the statement assigns them.
void field_access_pass(parser_t& p);
