// Test helpers of the project steps: a scratch working directory, file text, golden files
// and the GNU C++ configuration for Unix that the shipped zorvex.ini holds.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "config/Ini.h"
#include "symbols/Datatype.h"

inline std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Compares text with tests/project/golden/<name>; ZV_UPDATE_GOLDEN=1 rewrites the file
// instead (review the diff before committing it).
inline void expect_golden(const std::string& name, const std::string& text) {
  std::string path = std::string(ZV_SOURCE_DIR) + "/tests/project/golden/" + name;
  const char* update = std::getenv("ZV_UPDATE_GOLDEN");
  if (update && *update == '1') {
    write_text(path, text);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden file " << path;
  EXPECT_EQ(read_text(path), text) << "golden file " << name;
}

// Runs each test in a fresh empty directory, with the shipped data type table loaded
// (double 0, struct 2, function 4, script 5, unknown 6).
struct scratch_dir_test : ::testing::Test {
  std::filesystem::path old_dir, dir;
  void SetUp() override {
    old_dir = std::filesystem::current_path();
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = std::string(t->test_suite_name()) + "." + t->name();
    for (char& c : leaf)
      if (c == '/') c = '_';
    dir = std::filesystem::path(::testing::TempDir()) / "zv_project" / leaf;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    datatypes.load(ZV_SOURCE_DIR "/data/zorvex.dt");
  }
  void TearDown() override { std::filesystem::current_path(old_dir); }
};

// The shipped configuration (GNU C++ for Unix), read from a copy at ini_path so that
// tests can set its time, with the runtime library named for the data type.
inline Ini gnu_unix_config(const std::string& ini_path, int data_type = 0) {
  std::filesystem::copy_file(ZV_SOURCE_DIR "/data/zorvex.ini", ini_path,
                             std::filesystem::copy_options::overwrite_existing);
  Ini ini;
  configure(ini, ini_path.c_str(), ZV_ROOT_DIR, false, CC_UNKNOWN, OS_UNKNOWN);
  library_name(ini, data_type);
  return ini;
}
