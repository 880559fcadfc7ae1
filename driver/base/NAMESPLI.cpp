// NAMESPLI: split a path into its directory (separator kept) and its name.
#include <cstring>
#include <string>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

void NAMESPLI(const char* path, char* dir, char* name) {
  zv_assert(path, "NAMESPLI");
  std::string copy = path;  // path may be one of the output buffers
  std::size_t cut = copy.find_last_of("/\\");
  std::size_t start = cut == std::string::npos ? 0 : cut + 1;
  if (dir) std::strcpy(dir, copy.substr(0, start).c_str());
  if (name) std::strcpy(name, copy.c_str() + start);
}
