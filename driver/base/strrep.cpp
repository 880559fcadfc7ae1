// strrep: replace every occurrence of one text by another, in place.
#include <cstring>
#include <string>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

void strrep(char* text, const char* from, const char* to) {
  zv_assert(text && from && to, "strrep");
  // Restarting from the beginning would never end if `to` brought `from` back.
  if (!*from || std::strstr(to, from)) return;
  std::size_t nf = std::strlen(from), nt = std::strlen(to);
  while (char* hit = std::strstr(text, from)) {
    std::memmove(hit + nt, hit + nf, std::strlen(hit + nf) + 1);
    std::memcpy(hit, to, nt);
  }
}
