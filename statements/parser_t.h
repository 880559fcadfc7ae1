// Translator state of one M function or script while it is being translated.
#pragma once
#include "input/Tokens.h"
#include "input/lexer.h"
#include <set>
#include <string>
#include <vector>

#include "statements/resolver.h"
#include "symbols/SYMBOL.h"

// One instance per function of an M-file, created by the file translation with
// the start values below and dropped when the function is done.
//
// This struct is shared by every stage that works on the unit: the statement
// reader fills it here, and the file translation, the statement and
// expression translators and the prologue writer add their own fields to it
// (name, global count, library variant, ...) below the reader's.
struct parser_t {
  parser_t() = default;
  parser_t(const parser_t&) = delete;
  parser_t& operator=(const parser_t&) = delete;

  tokens_t statement;  // the statement being read and translated
  tokens_t pending;    // tokens read too early; they open the next statement

  // The lexer owns the character source over the M-file and the echo stream,
  // and the state kept between tokens and statements:
  //   lex.echo_mode        0 off, 1 on, 2 on until the end of the current line
  //   lex.echo_depth       loops and conditionals opened while echo is on
  //   lex.echo_line_start  1 when no echo line is open
  //   lex.end_of_input     set at the end of the M-file or at a function boundary
  //   lex.display          after a statement: it ended at depth 0 without ';'
  //   lex.brackets         the brackets open at the end of the last token
  // and the facts about the last token read (text, type, blank_before,
  // row_break_before, bracket_before).
  lexer_t lex;

  int more_functions = 0;  // another function header follows in the same M-file
  int scan_only = 0;       // only the interface of the file is wanted
  // A script's functions, where their headers start (offset and line); the
  // file translation translates them after the script.
  std::vector<std::pair<source_pos, int>> local_functions;
  // This function is defined in a script: the script's statements after its
  // end are not its own.
  int script_function = 0;

  // Function information; info.type_code is the unit type, TYPE_UNSET until
  // the first statement decides between function and script.
  symbol_info info;
  // `function_type` of the data type table, filled in by the file translation:
  // the reader compares the unit type with it at every "function" statement.
  int function_type_code = -1;

  // --- Statement translation ---
  // Name of the function being translated (the file's base name until the
  // function header sets it); at most MAX_FUNCTION_NAME characters, M's limit.
  static constexpr int MAX_FUNCTION_NAME = 63;
  char name[MAX_FUNCTION_NAME + 1] = "";

  int terminator = 1;        // the written statement ends with ";"
  int brace_depth = 0;       // C++ blocks open; the function body counts as one
  int loop_counter = 0;      // general for loops so far, for unique names
  int nargin_var = 0;        // nargin or nparms used as a plain value
  int nargout_var = 0;       // nargout used as a plain value
  int global_count = 0;      // names declared by global statements
  // Names declared by persistent statements, with the statement's line.
  std::vector<std::pair<std::string, int>> persistent;
  int default_type = 0;      // the file's default matrix type
  int library_variant = 0;   // runtime-library variant from the project
  int header_statement = 0;  // the current statement is the function header
  int return_used = 0;       // a return was translated: write the return label
  int header_marker = 0;     // write "//$HEADER" before this statement
  int header_line = 0;       // source line of the function header
  // Variables that hold a value from the current statement on: assigned at
  // the function's own level, or loop variables. Their reads are not checked.
  std::set<std::string> valued;
  // Variables the translator made for itself (a for loop's list and counter):
  // not the program's, so save and load of every variable leave them out.
  std::set<std::string> internal;
  // Variables assigned a whole value that is not a cell: a variable that is
  // assigned cells and such values is a general value, not a cell array.
  std::set<std::string> plain_values;
  // The entries of the output arguments in the header's order: an output that
  // is also an input stands in the table where the input put it.
  std::vector<int> outputs;
  int parallel_call = 0;     // the statement was prefixed by par_run
  int function_ended = 0;    // the function's own end has been read

  // The open C++ blocks, innermost last. A switch keeps its own case-open
  // flag, and a loop the labels that a break or continue inside a case block
  // jumps to (a C++ break there would only leave the case). An
  // unwind_protect or try block numbers its frame with a label number.
  enum block_kind { BLOCK_IF, BLOCK_LOOP, BLOCK_SWITCH, BLOCK_UNWIND, BLOCK_TRY };
  struct block_t {
    block_kind kind;
    const char* word = "";  // the M keyword that opened it, for reports
    int line = 0;           // its source line
    int case_open = 0;    // switch: a case or otherwise block is open
    int do_loop = 0;      // loop: a do loop, closed by until
    int cleanup = 0;      // unwind_protect, try: its cleanup or catch part has begun
    int label = -1;       // loop: number of its jump labels, -1 until needed
    int break_used = 0;   // loop: a jump to its break label was written
    int continue_used = 0;
    // loop: written after its closing brace, texts and loop-variable names
    // taking turns (texts at even positions)
    std::vector<std::string> after;
  };
  std::vector<block_t> blocks;
  int label_counter = 0;  // loop labels so far in the file

  unit_resolver* project = nullptr;   // the project that resolves called names
  symbol_type* table = nullptr;       // this unit's symbol table
  symbol_type* workspace = nullptr;   // the calling workspace (for a script)
};
