// Ini: reading and writing zorvex.ini, and the configuration of one run.
#include "config/Ini.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

// The thirteen lines after the version line, in their fixed order. Compiler and
// Target hold names and have no text field.
struct ini_line {
  const char* key;
  std::string Ini::*field;
};
static const ini_line ini_lines[] = {
    {"[Settings]", nullptr},         {"Compiler=", nullptr},
    {"Target=", nullptr},            {"Matlab=", &Ini::Matlab},
    {"PATH=", &Ini::PATH},           {"LIB=", &Ini::LIB},
    {"INCLUDE=", &Ini::INCLUDE},     {"CPP=", &Ini::CPP},
    {"CPPFLAGS=", &Ini::CPPFLAGS},   {"EXEFLAGS=", &Ini::EXEFLAGS},
    {"DLLFLAGS=", &Ini::DLLFLAGS},   {"MEXFLAGS=", &Ini::MEXFLAGS},
    {"LDFLAGS=", &Ini::LDFLAGS},
};

static std::string Ini::*const flag_fields[] = {&Ini::CPPFLAGS, &Ini::EXEFLAGS, &Ini::DLLFLAGS,
                                                &Ini::MEXFLAGS, &Ini::LDFLAGS};

// True when every line is there with its key in its place; reading stops at the
// first line that is missing or holds another key.
static bool read_lines(Ini& ini, std::istream& f) {
  std::string line;
  for (const ini_line& l : ini_lines) {
    if (!std::getline(f, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t n = std::strlen(l.key);
    if (line.compare(0, n, l.key) != 0) return false;
    std::string value = line.substr(n);
    if (l.field) ini.*l.field = value;
    else if (l.key[0] == 'C') ini.compiler = compiler_of_letter(value.c_str()[0]);
    else if (l.key[0] == 'T') ini.target = target_of_text(value.c_str());
  }
  return true;
}

static void replace_all(std::string& s, char from, char to) {
  for (char& c : s)
    if (c == from) c = to;
}

void write_ini(const Ini& ini) {
  std::ofstream f;
  open_write(f, ini.path.c_str());
  f << "3.00\n";
  for (const ini_line& l : ini_lines) {
    std::string value;
    if (l.field) value = ini.*l.field;
    else if (l.key[0] == 'C') value = compiler_name(ini.compiler);
    else if (l.key[0] == 'T') value = target_name(ini.target);
    replace_all(value, '\n', '*');
    f << l.key << value << "\n";
  }
  if (!f.flush()) fatal_error("could not write %s", ini.path.c_str());
}

// A WATCOM C++ installed for 16-bit Windows lacks the NT headers, which the
// generated code needs.
static void check_watcom_include() {
  const char* include = std::getenv("INCLUDE");
  if (include && (std::strstr(include, "NT") || std::strstr(include, "nt"))) return;
  std::cout << "The WATCOM C++ compiler was not installed for the Win95/NT target.\n"
            << "Please re-install it, while selecting Win95/NT (32 bit) as target.\n\n"
            << "ZORVEX will not work with WATCOM C++ installed for Windows (16 bit) target.\n\n"
            << std::flush;
  if (ask_yes_no("Do you want to continue") != 'Y') std::exit(1);
}

void configure(Ini& ini, const char* ini_path, const char* root, bool force, int compiler,
               int target) {
  ini.library.clear();
  ini.path = ini_path;
  bool read = false;
  {
    std::ifstream f(ini_path);
    if (f) {
      version_check(f, ini_path);
      read = read_lines(ini, f);
    } else {
      force = true;
    }
  }
  if (!read || force) setup_compiler(ini, root, compiler, target);
  set_extensions(ini);
  for (std::string Ini::*field : flag_fields) replace_all(ini.*field, '*', '\n');
  set_environment(ini);
  if (ini.compiler == CC_WATCOM) check_watcom_include();
}
