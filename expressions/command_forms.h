// Command-form statements: M command syntax becomes a call; unsupported commands are dropped.
#pragma once
#include "statements/parser_t.h"

// A statement that starts with a command this system does not support is
// reported with a warning and emptied; returns 1 when that happened.
int unsupported_pass(parser_t& p);

// The statement starts with a command of the command list and assigns
// nothing: its words are text (type notes.txt), not M expressions.
bool command_syntax(const tokens_t& t);

// `hold on`, `save f a b`, `clear x`, `clf` and the other commands of the
// command list become calls, and the statement's display flag is cleared;
// returns 1 when the statement was a command form.
int command_form_pass(parser_t& p);
