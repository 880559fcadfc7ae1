// MPATH: the M search path, the directories in which called functions' M-files are looked for.
#pragma once
#include <string>
#include <vector>

class mpath_t {
 public:
  // At most this many entries; adding one more is fatal ("mpath has too many lines").
  static constexpr int max_entries = 255;

  // The start-up entries in their order: the current directory, "..", the main
  // file's directory, the user's mpath file (when not null) and the root's mpath file.
  void startup(const char* main_dir, const char* user_file, const char* root_file);
  // One line of an mpath file: a directory d adds "d/" and "d/private/", an empty
  // line the current directory ("").
  void add(const char* line);
  // Adds every line of the file; a missing file is a warning ("could not open mpath").
  void load(const char* file);
  const char* getdirn(int n) const;
  int count() const { return (int)entries.size(); }
  // The directory prefix that holds name's M-file, or null. The text stays valid
  // until the next find.
  const char* find(const char* name);
  // True when target is missing, or when both exist and target is older than source.
  static bool out_of_date(const char* source, const char* target);

 private:
  void add_entry(const std::string& dir);
  std::vector<std::string> entries;
  std::string found;
};
