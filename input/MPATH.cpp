// MPATH: search path entries, mpath files, the lookup of M-files and the file-time test.
#include "input/MPATH.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <new>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

void mpath_t::startup(const char* main_dir, const char* user_file, const char* root_file) {
  add("");
  add("..");
  add(main_dir);
  if (user_file) load(user_file);
  load(root_file);
}

void mpath_t::add_entry(const std::string& dir) {
  if (count() >= max_entries) fatal_error("mpath has too many lines");
  try {
    entries.push_back(dir);
  } catch (const std::bad_alloc&) {
    fatal_error("Out of memory");
  }
}

// One directory per line: an automounter prefix goes, backslashes become slashes,
// ";" starts a comment, leading blanks are skipped and trailing ones kept.
void mpath_t::add(const char* line) {
  zv_assert(line, "MPATH");
  std::string text = line;
  if (text.compare(0, 8, "/tmp_mnt") == 0) text.erase(0, 8);
  for (char& c : text)
    if (c == '\\') c = '/';
  text = text.substr(0, text.find(';'));
  text = skip_blanks(text.c_str());
  if (text.empty()) {
    add_entry("");
    return;
  }
  if (text.back() != '/') text += '/';
  add_entry(text);
  add_entry(text + "private/");
}

void mpath_t::load(const char* file) {
  zv_assert(file, "MPATH");
  std::ifstream f(file);
  if (!f) {
    show_error("could not open mpath");
    return;
  }
  std::string line;
  while (std::getline(f, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // written on DOS
    add(line.c_str());
  }
}

const char* mpath_t::getdirn(int n) const {
  if (n < 0 || n >= count()) fatal_error("mpath_t::getdirn: n out of range");
  return entries[n].c_str();
}

// The first pass tries the entries as they are, the second their private/
// subdirectories, so a directory's own files win over any private ones.
const char* mpath_t::find(const char* name) {
  zv_assert(name, "MPATH");
  const char* ext = std::strstr(name, ".m") ? "" : ".m";
  for (int pass = 0; pass < 2; pass++) {
    for (const std::string& entry : entries) {
      std::string dir = pass == 0 ? entry : entry + "private/";
      if (file_exists((dir + name + ext).c_str())) {
        found = dir;
        return found.c_str();
      }
    }
  }
  return nullptr;
}

bool mpath_t::out_of_date(const char* source, const char* target) {
  struct stat s, t;
  if (stat(target, &t) != 0) return true;
  if (stat(source, &s) != 0) return false;
  if (t.st_mtim.tv_sec != s.st_mtim.tv_sec) return t.st_mtim.tv_sec < s.st_mtim.tv_sec;
  return t.st_mtim.tv_nsec < s.st_mtim.tv_nsec;
}
