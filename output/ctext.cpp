// Indented output text: re-indents generated C++ by its braces and breaks long lines.
#include "output/ctext.h"

#include <iostream>

#include "driver/base/messages.h"

// Breaks fall after one of these characters once a line passes this column.
static const int break_column = 70;
// Blocks nested deeper than this are not indented further: the text grows
// with the code, not with the code times its nesting depth.
static const int max_indent = 40;

static bool break_char(char c) { return c == ',' || c == ' ' || c == '(' || c == ')'; }

void ctext_type::print(std::ostream& out, const char* text) {
  int column = 0;
  bool in_string = false;
  char previous = 0;
  for (const char* p = text;; p++) {
    char c = *p;
    if (c == '/') slash_count++;
    if (slash_count == 1 && c != '/') slash_count = 0;  // a lone slash is division
    if (slash_count != 2 && c == '}') indent -= 2;
    if (indent < 0) {
      show_error("ctext_type::operator <<: indent error");
      indent = 0;
    }
    if (c != '\0' && column == 0) {
      int shown = indent < max_indent ? indent : max_indent;
      out << std::string(shown, ' ');
      column += shown;
    }
    if (slash_count != 2 && c == '{') indent += 2;  // the brace stays at the old indentation
    column++;
    if (c == '\0') break;
    out << c;
    if (c == '"' && previous != '\\') in_string = !in_string;
    bool newline = c == '\n';
    // The backslash-newline keeps the broken line one line for the compiler.
    if (slash_count == 0 && !in_string && column > break_column && break_char(c)) {
      out << "\\\n  ";
      newline = true;
    }
    if (out.fail()) {
      std::cerr << "line=" << text << "\n";
      fatal_error("ctext_type::print: outstream overflow");
    }
    if (newline) column = slash_count = 0;
    previous = c;
  }
}
