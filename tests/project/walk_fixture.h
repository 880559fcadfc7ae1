// Test helpers of the project walk: the multi-file fixture program copied into a scratch
// directory, an in-process run of the whole project, and file times set on purpose.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "input/MPATH.h"
#include "project/Project.h"
#include "project_fixture.h"
#include "support/fatal_capture.h"

namespace walk {

namespace fs = std::filesystem;

// The root directory in generated text reads "<root>/", so that golden files hold
// no path of the machine they were made on.
inline std::string without_root(std::string text) {
  const std::string root = ZV_ROOT_DIR;
  for (std::size_t at; (at = text.find(root)) != std::string::npos;)
    text.replace(at, root.size(), "<root>/");
  const std::string bare = root.substr(0, root.size() - 1);  // a makefile's ZORVEX3
  for (std::size_t at; (at = text.find(bare)) != std::string::npos;)
    text.replace(at, bare.size(), "<root>");
  return text;
}

// A makefile with its list of the runtime's headers as "<headers>": the list follows
// the runtime, not the project. It starts with zorlib.h.
inline std::string without_runtime_headers(std::string text) {
  const std::string start = "ZORLIB_H = $(ZORVEX3)/zorlib.h ";
  std::size_t at = text.find(start);
  if (at == std::string::npos) return text;
  at += std::string("ZORLIB_H = ").size();
  return text.replace(at, text.find('\n', at) - at, "<headers>");
}

// Sets the modification time of a file `seconds` from now (negative: in the past).
inline void set_age(const std::string& path, int seconds) {
  fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
}

// What one run left: the progress lines and the queued command list.
struct run_result {
  std::string out;
  std::string commands;
  // The progress lines that start with `word` ("Scanning", "Translating", "Skipping"),
  // with a leading "N levels deep, " taken off.
  std::vector<std::string> lines_of(const std::string& word) const;
};

// The walk fixture (tests/project/fixtures/walk) in a fresh scratch directory: main.m,
// helper.m (with a subfunction), other.m, the script setup.m, private/secret.m and
// far/faraway.m, found through the user search path file mpath2 ("far" and "lib").
struct walk_test : scratch_dir_test {
  Ini ini;
  int make = 0, force = 0, ive = 0, mat2cpp = 0;

  void SetUp() override;
  // A new scratch directory with the fixture, for one more case of a table.
  void fresh_directory() {
    TearDown();
    SetUp();
  }
  // The whole project in-process, as the driver runs it without mat2cpp, verbose.
  run_result run_walk();
  // The same without capturing the output; for runs that end in a fatal report.
  void start_walk(std::string& commands);
  // Every file of the directory tree that the fixture did not bring, sorted.
  std::vector<std::string> generated_files() const;
  // Moves the M-files 200 seconds into the past, the other files 100, and writes
  // the objects that the compile commands name 50 seconds in the past: as if the
  // commands of the last run had been carried out; what a run writes is newer.
  void compile_all(const std::string& commands);
};

}  // namespace walk
