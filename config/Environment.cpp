// The compiler's environment variables and the runtime library name taken from the link flags.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "config/Ini.h"
#include "config/setup_parts.h"

const std::string& library_name(Ini& ini, int data_type) {
  if (!ini.library.empty()) return ini.library;
  std::string& ld = ini.LDFLAGS;
  std::size_t at = ld.find("%d");
  if (at == std::string::npos) return ini.library;
  std::size_t before = ld.find_last_of(" \n", at);
  std::size_t start = before == std::string::npos ? std::min<std::size_t>(1, at) : before + 1;
  std::size_t end = ld.find_first_of(" \n", at + 2);
  if (end == std::string::npos) end = ld.size();
  std::string number = std::to_string(data_type);
  ini.library = ld.substr(start, at - start) + number + ld.substr(at + 2, end - at - 2);
  for (std::size_t p = ld.find("%d"); p != std::string::npos; p = ld.find("%d", p))
    ld.replace(p, 2, number);
  return ini.library;
}

std::string without_last_component(const std::string& dir) {
  if (dir.size() < 2) return "";
  std::size_t sep = dir.find_last_of("/\\", dir.size() - 2);
  return sep == std::string::npos ? "" : dir.substr(0, sep + 1);
}

// The compiler's own installation directory, derived from the first directory of
// LIB (the root directory of zorvex follows it after ";").
static std::string install_dir_of(const std::string& lib) {
  return without_last_component(lib.substr(0, lib.find(';')));
}

static void set_unless_set(const char* name, const std::string& value) {
  if (!std::getenv(name)) setenv(name, value.c_str(), 1);
}

// The configured lists use ";"; a search path of this system separates with ":".
static std::string as_search_path(std::string list) {
  for (char& c : list)
    if (c == ';') c = ':';
  return list;
}

void set_environment(const Ini& ini) {
  if (ini.LIB.size() > 1) {
    setenv("LIB", ini.LIB.c_str(), 1);
    if (ini.compiler == CC_WATCOM) set_unless_set("WATCOM", install_dir_of(ini.LIB));
    if (ini.compiler == CC_DJGPP) {
      std::string env = install_dir_of(ini.LIB);
      for (char& c : env)
        if (c == '\\') c = '/';
      set_unless_set("DJGPP", env + "djgpp.env");
    }
  }
  if (ini.INCLUDE.size() > 1) setenv("INCLUDE", ini.INCLUDE.c_str(), 1);
  if (ini.PATH.size() > 1) {
    const char* now = std::getenv("PATH");
    std::string path = now && *now ? std::string(now) + ":" : std::string();
    setenv("PATH", (path + as_search_path(ini.PATH)).c_str(), 1);
  }
}
