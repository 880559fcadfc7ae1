// skipspac: step over blanks, or over one word, in a zero-terminated text.
#include <cctype>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

const char* skip_blanks(const char* p) {
  zv_assert(p, "skipspac");
  while (*p && std::isspace((unsigned char)*p)) p++;
  return p;
}

const char* skip_word(const char* p) {
  zv_assert(p, "skipspac");
  while (*p && !std::isspace((unsigned char)*p)) p++;
  return p;
}

char* skip_blanks(char* p) { return const_cast<char*>(skip_blanks((const char*)p)); }
char* skip_word(char* p) { return const_cast<char*>(skip_word((const char*)p)); }
