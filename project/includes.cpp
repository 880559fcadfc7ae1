// Quoted includes of generated C++ files and of the runtime's headers, for the makefile.
#include "project/includes.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

// Only a regular file counts, so a directory that happens to bear the included name is passed
// over.
static bool is_file(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Keeps the trailing slash so that a name can be appended directly, as in "src/a.cpp" giving
// "src/"; a path without a slash gives "", the current directory.
static std::string directory_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name of a line `#include "name"` (blanks allowed around "#"), else "".
static std::string quoted_name(const std::string& line) {
  std::size_t k = line.find_first_not_of(" \t");
  if (k == std::string::npos || line[k] != '#') return "";
  k = line.find_first_not_of(" \t", k + 1);
  if (k == std::string::npos || line.compare(k, 7, "include") != 0) return "";
  k = line.find_first_not_of(" \t", k + 7);
  if (k == std::string::npos || line[k] != '"') return "";
  std::size_t end = line.find('"', k + 1);
  return end == std::string::npos ? "" : line.substr(k + 1, end - k - 1);
}

void quoted_includes(const std::string& file, const std::vector<std::string>& dirs,
                     std::vector<std::string>& found) {
  std::vector<std::string> places{directory_of(file)};
  places.insert(places.end(), dirs.begin(), dirs.end());
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::string name = quoted_name(line);
    if (name.empty()) continue;
    for (const std::string& dir : places) {
      std::string path = dir + name;
      if (!is_file(path)) continue;
      // Recursing only on a path not yet found keeps each file once and stops cycles, such as a.h
      // including b.h including a.h.
      if (std::find(found.begin(), found.end(), path) == found.end()) {
        found.push_back(path);
        quoted_includes(path, dirs, found);
      }
      // The first place holding the name wins, even when that path was already found; later places
      // are not tried.
      break;
    }
  }
}
