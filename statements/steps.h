// The branches of the statement translator, shared by its source files.
#pragma once
#include <string>
#include <vector>

#include "statements/parser_t.h"

// A token as read, for the rewrites that move tokens about.
struct token_copy {
  std::string text;
  int type;
  std::string spelling;
};

// Assignment: the statement holds an "=".
void translate_assignment(parser_t& p);
// [c{list}] = f(x): the call's outputs into the listed elements of a cell.
void outputs_into_cell_list(parser_t& p);
// f(c{:}) of a function with a fixed number of inputs: a call of its handle.
void call_with_cell_list(parser_t& p);

// Function header: signature into the unit record and the symbol table.
void translate_header(parser_t& p);

// Control statements. Each takes the statement whose token 0 names it.
void translate_if_while(parser_t& p);
void translate_elseif(parser_t& p);
void translate_else(parser_t& p);
void translate_for(parser_t& p);
void translate_switch(parser_t& p);
void translate_case(parser_t& p);
void translate_end(parser_t& p);
void translate_do(parser_t& p);
void translate_until(parser_t& p);
void translate_unwind_protect(parser_t& p);
void translate_unwind_cleanup(parser_t& p);
void translate_try(parser_t& p);
void translate_catch(parser_t& p);
void translate_return(parser_t& p);
void translate_break(parser_t& p);
void translate_par_run(parser_t& p);
void translate_par_sync(parser_t& p);

// Directives and special statements.
void translate_global(parser_t& p);
void translate_persistent(parser_t& p);
void translate_define(parser_t& p);
void translate_declaration(parser_t& p);  // cell, scalar, declare, a type name
void translate_comment(parser_t& p);
void translate_shell(parser_t& p);
void substitute_optimiser_call(parser_t& p);
void complete_load_bwmorph(parser_t& p);
void name_print_usage(parser_t& p);
void quote_assert_arguments(parser_t& p);
void show_bare_toc(parser_t& p);
void name_mfilename(parser_t& p);
void statement_only_forms(parser_t& p);
void valued_forms(parser_t& p);

// addpath of literal folders: the project searches them from here on.
void note_search_path(parser_t& p);
void translate_save_load(parser_t& p);

// The entry of a name, a variable before a function of the same name; -1 when unknown.
int entry_of(const symbol_type& table, const char* name);
// The entry of the identifier `name` at k, asking the project for unknown names.
int resolve_name(parser_t& p, int k, const char* name);
// Text as a C++ string literal, quotes and backslashes escaped.
std::string cpp_string(const std::string& text);
// An M name: a letter, then letters, digits and underscores.
bool is_m_name(const std::string& s);
// Anonymous functions and handles of named functions become C++ values.
void translate_handles(parser_t& p);
// Identifier resolution with cell expansion, then varargin packing.
void resolve_identifiers(parser_t& p);
// Calls with more inputs or outputs than the function takes become M's
// run-time error; indexing with more than two subscripts is refused.
void check_call_counts(parser_t& p);
void pack_varargin(parser_t& p);
// Results of a function with varargout taken from the cell it returns.
void distribute_varargout(parser_t& p);

// Helpers over the statement tokens.
// Inserts a text token (written as it stands) before the final newline.
void put_text(parser_t& p, const char* text);
// The entry of the function that the statement calls as a whole (f, f(...)),
// or -1 when the statement is anything else.
int whole_call(const parser_t& p);
// Token k is the identifier `word`.
bool is_name(const tokens_t& t, int k, const char* word);
// Declares a variable (SYM_LOCAL, the file's default type); returns the entry.
int declare_variable(parser_t& p, const char* name);
// A whole value of the variable at `entry` is assigned: a cell makes it a cell
// array unless it also holds other values, which make it a general value.
void note_kind(parser_t& p, int entry, bool cell);
// The entries of the variables known so far: the locals (arguments included)
// and/or the globals, without the lists and counters of for loops.
std::vector<int> known_variables(const parser_t& p, bool locals, bool globals);
// Reads a number token, or "-" followed by one, at `pos`; returns the
// position after it, or -1. `text` gets the number's text.
int read_constant(const tokens_t& t, int pos, double& value, std::string& text);
