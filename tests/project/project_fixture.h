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

// The record that the setup writes for GNU C++ on Unix with every library question
// answered no, after configure and library_name for the data type.
inline Ini gnu_unix_config(const std::string& ini_path, int data_type = 0) {
  Ini ini;
  ini.path = ini_path;
  ini.compiler = CC_GNU;
  ini.target = OS_UNIX;
  set_extensions(ini);
  ini.CPP = "gcc";
  ini.CPPFLAGS = " -L./ -I./ -o ";
  ini.MEXFLAGS = " -v -I.";
  ini.LDFLAGS = " -s -lzrlib%d -lg++ -lstdc++ -lm";
  library_name(ini, data_type);
  return ini;
}
