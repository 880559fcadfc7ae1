// The text that M programs print: the display of a named value, disp, the
// printf family's formatting, and the number-to-text conversions. Every text is
// what GNU Octave 7.3 prints on an 80-column terminal, in "format short"
// (the default) or "format long".
#pragma once
#include <string>
#include <vector>

#include "base/mvalue.h"

namespace zl {

// M's missing value NA: a NaN with its own bit pattern (interp1 gives it
// outside its table). It prints as "NA" where other NaNs print "NaN".
double na_value();
bool is_na(double x);

// Octave's "format long" (on) or "format short" (off, the default) for all
// the displays that follow.
void set_format_long(bool on);

// What the statement `name = value` (no semicolon) prints, final newlines included.
std::string display_named(const mvalue& v, const std::string& name);

// What disp(v) prints.
std::string display_disp(const mvalue& v);

// The text that sprintf(fmt, args...) makes (fprintf and printf write the same
// text). `who` names the calling function in error messages.
std::string format_printf(const std::string& fmt, const std::vector<mvalue>& args,
                          const char* who = "sprintf");

// M's backslash escapes of a text (as printf templates and strsplit's
// delimiters read them): \n and the other control letters, \NNN octal,
// \xHH hex; any other escaped character stands for itself.
std::string string_escapes(const std::string& s);
// The control character of an escape letter (n gives a new line), or 0.
char control_escape(char c);

// num2str(v), num2str(v, precision-or-format), int2str(v), mat2str(v, precision):
// char results; a matrix gives a char matrix with one row per row of v.
mvalue num2str(const mvalue& v);
mvalue num2str(const mvalue& v, const mvalue& arg);
mvalue int2str(const mvalue& v);
mvalue mat2str(const mvalue& v, int precision = 15);

}  // namespace zl
