// Opening files with fatal reports, existence test and the data-file version line.
#include <cstring>
#include <string>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

void open_read(std::ifstream& f, const char* path) {
  f.open(path);
  if (!f) fatal_error("could not read %s", path);
}

void open_write(std::ofstream& f, const char* path) {
  f.open(path, std::ios::out | std::ios::trunc);
  if (!f) fatal_error("could not write %s", path);
}

// Existence is tested by opening the file for reading, so a file that is there but cannot be read
// counts as missing.
bool file_exists(const char* path) {
  std::ifstream f(path);
  return (bool)f;
}

void version_check(std::istream& f, const char* path) {
  char line[32] = "";
  f.getline(line, sizeof line);
  std::size_t n = std::strlen(line);
  // Only the first line (at most 31 characters) is read; a trailing carriage return from CRLF
  // endings is dropped so that the exact comparison still matches.
  if (n && line[n - 1] == '\r') line[n - 1] = 0;
  if (std::strcmp(line, "3.00") != 0) fatal_error("Wrong version of %s", path);
}
