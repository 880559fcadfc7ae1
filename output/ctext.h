// Indented output text: lays out generated C++ by its braces and breaks long lines.
#pragma once
#include <ostream>

class ctext_type {
 public:
  // Writes the text re-indented by its braces; indentation and the "//" state carry
  // over between calls. A failed stream is fatal.
  void print(std::ostream& out, const char* text);

 private:
  int indent = 0;
  int slash_count = 0;  // slashes in a row on this line; 2: the rest is a comment
};
