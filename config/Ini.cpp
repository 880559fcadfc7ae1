// Ini: reading and writing zorvex.ini, and the configuration of one run.
#include "config/Ini.h"

#include <cstdio>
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

// Null when every line is there with its key in its place, else the first line
// that is missing or holds another key, where reading stopped.
static const ini_line* read_lines(Ini& ini, std::istream& f) {
  std::string line;
  for (const ini_line& l : ini_lines) {
    if (!std::getline(f, line)) return &l;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t n = std::strlen(l.key);
    if (line.compare(0, n, l.key) != 0) return &l;
    std::string value = line.substr(n);
    if (l.field) ini.*l.field = value;
    else if (l.key[0] == 'C') ini.compiler = compiler_of_letter(value.c_str()[0]);
    else if (l.key[0] == 'T') ini.target = target_of_text(value.c_str());
  }
  return nullptr;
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
  {
    std::ifstream f(ini_path);
    if (f) {
      version_check(f, ini_path);
      // A file that lacks a line or holds a wrong one is reported rather than
      // replaced by the questions of the setup, unless the switches ask for those.
      const ini_line* wrong = read_lines(ini, f);
      if (wrong && !force) {
        char text[600];
        std::snprintf(text, sizeof text, "%.520s is garbled: line %d does not begin with %s",
                      ini_path, int(wrong - ini_lines) + 2, wrong->key);
        fatal_error(text);
      }
    } else {
      force = true;
    }
  }
  if (force) setup_compiler(ini, root, compiler, target);
  set_extensions(ini);
  for (std::string Ini::*field : flag_fields) replace_all(ini.*field, '*', '\n');
  set_environment(ini);
  if (ini.compiler == CC_WATCOM) check_watcom_include();
}
