// Isopt: match switches by prefix, scanning from the last argument back.
#include "driver/Isopt.h"

#include <sys/stat.h>

#include <cstring>

// Platform layer: switches begin with "-" or "/", but here "/" also begins every
// absolute path. An argument that names an existing file or folder, or ends in
// ".m", is a path; any other "/x" stays a switch.
bool is_switch(const char* arg) {
  if (arg[0] == '-') return true;
  if (arg[0] != '/') return false;
  std::size_t n = std::strlen(arg);
  if (n > 2 && std::strcmp(arg + n - 2, ".m") == 0) return false;
  struct stat st;
  return stat(arg, &st) != 0;
}

bool isopt(const options_args& a, const char* name, std::string& value) {
  value.clear();
  std::size_t n = std::strlen(name);
  for (int k = a.argc - 1; k >= 1; k--) {
    const char* arg = a.argv[k];
    if (!arg) break;
    if (!is_switch(arg)) continue;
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
