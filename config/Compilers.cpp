// Compiler and target tables: names, selecting letters, target texts and file extensions.
#include <cctype>
#include <cstring>

#include "config/Ini.h"
#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

// Indexed by compiler code; the entry at CC_UNKNOWN (12) is "Unknown", so there are 13 names.
static const char* const compiler_names[] = {
    "Borland C++ (or Builder)", "DJGPP", "EMX", "Visual C++", "WATCOM C++32",
    "IBM VisualAge", "CXX (DEC OSF/1)", "QNX with WATCOM C++", "GNU C++", "SGI CC/Sun CC",
    "aCC (HP)", "xlC (IBM)", "Unknown"};

static const char* const target_names[] = {
    "MSDOS", "Win3.11", "WinNT/Win95 (Win32)", "Win3.11 (Win32s)", "OS/2",
    "DOS/4GW", "GO32", "Unix", "Unknown"};

const char* compiler_name(int code) {
  // Codes outside 0..CC_UNKNOWN give "Failure" instead of reading past the array.
  return code >= 0 && code <= CC_UNKNOWN ? compiler_names[code] : "Failure";
}

const char* target_name(int code) {
  return code >= 0 && code <= OS_UNKNOWN ? target_names[code] : "Failure";
}

int compiler_of_letter(char letter) {
  // A letter's position is its code: 'G' at 8 is CC_GNU and 'X' at 11 is CC_XLC. toupper accepts
  // lowercase, and a zero character is turned away first because strchr would otherwise match the
  // terminator and return 12.
  static const char letters[] = "BDEVWICQGSAX";  // in the order of the codes
  char c = (char)std::toupper((unsigned char)letter);
  const char* at = c ? std::strchr(letters, c) : nullptr;
  if (!at) fatal_error("Unknown compiler");
  return (int)(at - letters);
}

// "DOS/4GW" must be tested before "DOS", "Win3.11 (Win32s)" before "32".
int target_of_text(const char* text) {
  // A null text becomes empty, matches nothing and is fatal; uppercasing makes every test ignore
  // case.
  std::string t = text ? text : "";
  str_upper(&t[0]);
  auto has = [&](const char* part) { return t.find(part) != std::string::npos; };
  if (has("4GW")) return OS_DOS4GW;
  if (has("OS/2")) return OS_OS2;
  if (has("DOS")) return OS_MSDOS;
  if (has("UNIX")) return OS_UNIX;
  if (has("GO32")) return OS_GO32;
  // The first match wins: "WinNT/Win95 (Win32)" has no "32S" but has "32", so it gives OS_WIN32,
  // while "Win3.11" has neither and gives OS_WIN311.
  if (has("WIN")) {
    if (has("32S")) return OS_WIN32S;
    if (has("32") || has("95") || has("NT")) return OS_WIN32;
    return OS_WIN311;
  }
  fatal_error("Unknown target OS");
}

void describe(const Ini& ini, std::ostream& out) {
  out << compiler_name(ini.compiler) << " : Target " << target_name(ini.target);
}

void set_extensions(Ini& ini) {
  struct ext_row {
    const char *obj, *src, *exe, *lib;
  };
  static const ext_row dos_windows = {"obj", "cpp", "exe", "dll"};
  static const ext_row gnu_dos = {"o", "cpp", "exe", ""};
  static const ext_row qnx = {"o", "cpp", "", ""};
  static const ext_row unix_cc = {"o", "cxx", "", "so"};
  // There are twelve rows in compiler code order; for example, CC_GNU (8) gets unix_cc, that is
  // "o", "cxx", no executable extension and "so". Code 12 has no row and is turned away by the
  // range check.
  static const ext_row* const rows[] = {&dos_windows, &gnu_dos, &gnu_dos, &dos_windows,
                                        &dos_windows, &dos_windows, &unix_cc, &qnx,
                                        &unix_cc, &unix_cc, &unix_cc, &unix_cc};
  if (ini.compiler < 0 || ini.compiler >= CC_UNKNOWN) return;
  const ext_row& r = *rows[ini.compiler];
  ini.obj_ext = r.obj;
  ini.src_ext = r.src;
  ini.exe_ext = r.exe;
  ini.lib_ext = r.lib;
}
