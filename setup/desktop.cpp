// The program group as freedesktop .desktop entries.
#include "setup/desktop.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// One argument of an Exec line: quoted, with the characters that stay special
// inside quotes escaped; then the escapes of every string value (a backslash is
// doubled) and of field codes ("%%").
static std::string exec_argument(const std::string& arg) {
  // Two passes, for example for the argument a"b%: quoting gives "a\"b%", then the string-value
  // pass doubles every backslash and every percent sign, giving "a\\"b%%".
  std::string quoted = "\"";
  for (char c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  // This pass runs over the already quoted text, so the backslashes added by quoting are doubled
  // as well.
  for (char c : quoted) {
    if (c == '\\') value += '\\';
    if (c == '%') value += '%';
    value += c;
  }
  return value;
}

// A file URL: bytes other than unreserved characters and "/" are percent-encoded.
static std::string file_url(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Unsigned bytes keep isalnum's argument non-negative and keep c >> 4 within 0..15 for bytes
  // above 127; a space, 0x20, becomes "%20".
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      url += (char)c;
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

static std::string entry(const std::string& name, const std::string& comment,
                         const std::string& exec) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nComment=" + comment +
         "\nExec=" + exec + "\nTerminal=false\nCategories=Development;\n";
}

// Documents open in the user's preferred application.
static std::string open_command(const std::string& url) {
  return "xdg-open " + exec_argument(url);
}

std::vector<desktop_entry_t> desktop_entries(const std::string& program, const std::string& root) {
  // The program path is quoted once; each entry appends its unquoted switch, as " -zorvex" does.
  std::string setup = exec_argument(program);
  // Root already ends in "/"; the guide appends "#using-zorvex" after encoding, so its "#" stays a
  // fragment separator.
  std::string readme = file_url(root + "README.md");
  return {
      {"zorvex.desktop", entry("ZORVEX", "Translate and build an M program", setup + " -zorvex")},
      {"zorvex-setup.desktop",
       entry("ZORVEX Setup", "Choose the compiler and build the runtime library", setup)},
      {"zorvex-readme.desktop", entry("README", "What zorvex is and how to start",
                                      open_command(readme))},
      {"zorvex-guide.desktop", entry("User's Guide", "Using zorvex: switches and directives",
                                     open_command(readme + "#using-zorvex"))},
  };
}

std::string applications_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // Only an absolute XDG_DATA_HOME is taken; an empty or relative value falls back to the home
  // folder.
  if (data && data[0] == '/') return std::string(data) + "/applications";
  const char* home = std::getenv("HOME");
  // With HOME unset, the path becomes "/.local/share/applications".
  return std::string(home ? home : "") + "/.local/share/applications";
}

bool write_desktop_entries(const std::string& program, const std::string& root,
                           std::string& failed) {
  std::string folder = applications_folder();
  std::error_code ec;
  // A failure here is ignored; it shows up as the first entry file that cannot be written.
  std::filesystem::create_directories(folder, ec);
  for (const desktop_entry_t& e : desktop_entries(program, root)) {
    std::string path = folder + "/" + e.file;
    std::ofstream f(path, std::ios::trunc);
    f << e.text;
    // The flush fails when the file could not be opened or written; the loop stops there, and the
    // entries written before it stay.
    if (!f.flush()) {
      failed = path;
      return false;
    }
  }
  return true;
}
