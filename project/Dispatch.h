// Generated dispatcher functions: feval.m, nargin.m and nargout.m, each a switch over
// the function names of the project table, written to the current directory.
#pragma once
#include "symbols/SYMBOL.h"

enum dispatcher_kind { DISPATCH_NARGIN, DISPATCH_NARGOUT, DISPATCH_FEVAL };

// The M-file name of a dispatcher: "nargin", "nargout" or "feval".
const char* dispatcher_name(dispatcher_kind kind);
// Writes "<name>.m" from the table's candidates in insertion order ("could not write %s").
void write_dispatcher(const symbol_type& table, dispatcher_kind kind);
// Writes the dispatchers that the flags ask for, in the order nargin, nargout, feval.
void write_dispatchers(const symbol_type& table, bool uses_nargin, bool uses_nargout,
                       bool uses_feval);
