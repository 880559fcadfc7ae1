// Test helpers of the project walk: fixture copy, in-process runs, objects made current.
#include "walk_fixture.h"

#include <algorithm>
#include <sstream>

namespace walk {

// Progress lines may carry a depth prefix ending in " levels deep, ", which is 14 characters long.
// It is cut away so that, for example, "2 levels deep, will compile x.cxx" is found under "will".
// Only lines then starting with the word and a space are kept.
std::vector<std::string> run_result::lines_of(const std::string& word) const {
  std::vector<std::string> found;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::size_t deep = line.find(" levels deep, ");
    if (deep != std::string::npos) line.erase(0, deep + 14);
    if (line.rfind(word + " ", 0) == 0) found.push_back(line);
  }
  return found;
}

void walk_test::SetUp() {
  scratch_dir_test::SetUp();
  // The whole walk fixture tree is copied into the scratch directory. mpath2 adds the far and lib
  // directories to the search path.
  fs::copy(ZV_SOURCE_DIR "/tests/project/fixtures/walk", dir, fs::copy_options::recursive);
  write_text("mpath2", "far\nlib\n");
  ini = gnu_unix_config("zorvex.ini");
  set_age("zorvex.ini", -1000);
}

// run translates the main file and whatever it reaches, and link must follow it to queue the link
// step. Both append to commands.
void walk_test::start_walk(std::string& commands) {
  symbol_type project_table;
  mpath_t path;
  std::string root_mpath = std::string(ZV_ROOT_DIR) + "mpath";
  path.startup("", "mpath2", root_mpath.c_str());
  project_items_t settings;
  settings.name = "main";
  settings.root = ZV_ROOT_DIR;
  settings.make = make;
  settings.rerun_args = {"main.m"};
  settings.verbose = 1;
  settings.mat2cpp = mat2cpp;
  settings.force = force;
  settings.ive = ive;
  settings.commands = &commands;
  project_t project(settings, project_table, path, ini);
  project.run();
  project.link();
}

run_result walk_test::run_walk() {
  run_result r;
  ::testing::internal::CaptureStdout();
  start_walk(r.commands);
  r.out = ::testing::internal::GetCapturedStdout();
  return r;
}

// Lists, sorted, the regular files the walk created: anything copied from the fixture, mpath2 and
// zorvex.ini are skipped.
std::vector<std::string> walk_test::generated_files() const {
  const fs::path fixture = ZV_SOURCE_DIR "/tests/project/fixtures/walk";
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::string name = fs::relative(entry.path(), dir).generic_string();
    if (name == "mpath2" || name == "zorvex.ini" || fs::exists(fixture / name)) continue;
    files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// M-files are set 200 seconds old and every other file 100 seconds, so translations are newer than
// their M-files. Then each ';'-separated command holding " -c " and " -o " gets its object written
// at 50 seconds, newer than its source. zorvex.ini keeps its own age.
void walk_test::compile_all(const std::string& commands) {
  const fs::file_time_type now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().filename() == "zorvex.ini") continue;
    bool m_file = entry.path().extension() == ".m";
    fs::last_write_time(entry.path(), now - std::chrono::seconds(m_file ? 200 : 100));
  }
  std::istringstream in(commands);
  for (std::string command; std::getline(in, command, ';');) {
    std::size_t at = command.find(" -o ");
    if (command.find(" -c ") == std::string::npos || at == std::string::npos) continue;
    std::string object = command.substr(at + 4, command.find(' ', at + 4) - at - 4);
    write_text(object, "object\n");
    fs::last_write_time(object, now - std::chrono::seconds(50));
  }
}

}  // namespace walk
