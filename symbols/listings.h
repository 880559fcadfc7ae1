// Symbol listings: entries of a symbol table written in the numbered formats of generated text.
#pragma once
#include <ostream>
#include <vector>

#include "symbols/SYMBOL.h"

// The empty prefix or suffix.
extern const char none[];

// Formats (the numbers are part of the interface):
//   1 local definition, 2 plain name, 3 value parameter, 4 reference parameter,
//   5 copy back, 6 summary line, 7 name list with ";", 8 argument, 9 output argument,
//   10 output temporary, 13 whos line, 14 include, 15 return, 16 type only,
//   17 external declaration, 20 save, 21 load,
//   23 feval case, 24 nargin case, 25 nargout case, 26 argument from host, 27 result to host.
// `first` is set to 1 by the caller before a list; separators are written from the
// second item on. A null prefix or suffix counts as none.
void print_name(const symbol_type& table, std::ostream& out, int& first, const char* prefix,
                const char* suffix, int entry, int format, int position);
// Writes every entry of the kinds in insertion order;
// past `limit` (-1: none) writes ", junkM" fillers when junk is set. Returns the count.
// `order`, when given, lists the entries to walk instead of the insertion order.
int print_list(const symbol_type& table, std::ostream& out, int& first, const char* prefix,
               const char* suffix, int mask, int format, int limit, bool junk,
               const std::vector<int>* order = nullptr);
// Display statement of a variable.
void print_display(const symbol_type& table, std::ostream& out, const char* name);
