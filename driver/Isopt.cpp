// Isopt: match switches by prefix, scanning from the last argument back.
#include "driver/Isopt.h"

#include <cstring>

bool isopt(const options_args& a, const char* name, std::string& value) {
  value.clear();
  std::size_t n = std::strlen(name);
  for (int k = a.argc - 1; k >= 1; k--) {
    const char* arg = a.argv[k];
    if (!arg) break;
    if (arg[0] != '-' && arg[0] != '/') continue;
    if (std::strncmp(arg + 1, name, n) != 0) continue;
    char next = arg[1 + n];
    if (next == ':' || next == '=') value = arg + 2 + n;
    return true;
  }
  return false;
}

bool isopt(const options_args& a, const char* name) {
  std::string ignored;
  return isopt(a, name, ignored);
}
