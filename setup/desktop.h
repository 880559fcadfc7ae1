// The program group: freedesktop menu entries for zorvex in the user's
// applications folder, written anew on each start in setup mode.
#pragma once
#include <string>
#include <vector>

struct desktop_entry_t {
  std::string file;  // name in the applications folder
  std::string text;  // the whole entry
};

// The entries for the setup program at `program` and the installation in `root`
// (ending in "/"): "ZORVEX" (the front end, setup -zorvex), "ZORVEX Setup", and
// "README" and "User's Guide", which open the root directory's README.md.
std::vector<desktop_entry_t> desktop_entries(const std::string& program, const std::string& root);
// $XDG_DATA_HOME/applications, else ~/.local/share/applications.
std::string applications_folder();
// Creates the folder and writes every entry, replacing older ones; on failure
// the path that could not be written.
bool write_desktop_entries(const std::string& program, const std::string& root,
                           std::string& failed);
