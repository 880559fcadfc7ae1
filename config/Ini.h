// Ini: the compiler configuration (zorvex.ini), the compiler and target tables
// and the interactive compiler setup.
#pragma once
#include <ostream>
#include <string>

// Compiler codes; the letter that selects each is the first letter of its name.
enum {
  CC_BORLAND = 0, CC_DJGPP = 1, CC_EMX = 2, CC_VISUAL = 3, CC_WATCOM = 4, CC_VISUALAGE = 5,
  CC_CXX = 6, CC_QNX = 7, CC_GNU = 8, CC_SGI_SUN = 9, CC_ACC = 10, CC_XLC = 11,
  CC_UNKNOWN = 12
};
// Target system codes.
enum {
  OS_MSDOS = 0, OS_WIN311 = 1, OS_WIN32 = 2, OS_WIN32S = 3, OS_OS2 = 4, OS_DOS4GW = 5,
  OS_GO32 = 6, OS_UNIX = 7, OS_UNKNOWN = 8
};

// The configuration record. Flag texts hold "*" for a line break in the file and
// a newline character in memory once `configure` has read them.
struct Ini {
  std::string path;  // full path of zorvex.ini
  int compiler = CC_UNKNOWN;
  int target = OS_UNKNOWN;
  std::string obj_ext, src_ext, exe_ext, lib_ext;  // without the dot; may be empty
  std::string CPP;                                 // compiler command
  std::string PATH, LIB, INCLUDE;                  // ";"-separated directory lists
  std::string Matlab;                              // "Installed" or empty
  std::string CPPFLAGS, EXEFLAGS, DLLFLAGS, MEXFLAGS, LDFLAGS;
  std::string library;  // runtime library name, filled by library_name
};

// Reads the file at ini_path; when it is missing, or when force is set, runs the
// interactive setup (preset compiler 12 and target 8 mean "ask") and writes the
// file anew. A file with a line missing or out of place is fatal ("%s is garbled:
// line %d does not begin with %s") unless force is set. Then sets the extensions
// and the environment.
void configure(Ini& ini, const char* ini_path, const char* root, bool force, int compiler,
               int target);

// The interactive setup alone: asks on standard input, fills the record and
// writes ini.path (flag texts still with "*").
void setup_compiler(Ini& ini, const char* root, int compiler, int target);
// Writes the fourteen lines of the file, values as held.
void write_ini(const Ini& ini);

int compiler_of_letter(char letter);  // fatal "Unknown compiler"
int target_of_text(const char* text);  // fatal "Unknown target OS"
const char* compiler_name(int code);
const char* target_name(int code);
// "<compiler name> : Target <target name>"
void describe(const Ini& ini, std::ostream& out);
// Sets the four extensions from the compiler code (code 12 leaves them).
void set_extensions(Ini& ini);

// The runtime library of the main data type: the word of LDFLAGS holding "%d",
// with the number in its place; every "%d" of LDFLAGS is filled in as well.
// Empty when LDFLAGS holds no "%d".
const std::string& library_name(Ini& ini, int data_type);
// Sets LIB, INCLUDE, PATH (and WATCOM or DJGPP) for the compiler's processes.
void set_environment(const Ini& ini);
