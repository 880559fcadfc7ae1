// Addslash: make a directory text end in a path separator.
#include <cstring>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

void Addslash(char* path) {
  zv_assert(path, "Addslash");
  std::size_t n = std::strlen(path);
  if (n == 0 || (path[n - 1] != '\\' && path[n - 1] != '/')) std::strcpy(path + n, "/");
}
