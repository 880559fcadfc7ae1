// Strlwr: change the case of a text in place.
#include <cctype>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

void str_lower(char* text) {
  zv_assert(text, "Strlwr");
  for (; *text; text++) *text = (char)std::tolower((unsigned char)*text);
}

void str_upper(char* text) {
  zv_assert(text, "Strlwr");
  for (; *text; text++) *text = (char)std::toupper((unsigned char)*text);
}
