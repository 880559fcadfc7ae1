// Test fixture of the configuration tests: a scratch directory as the current
// directory, answers fed to standard input, the console captured, and the
// environment variables that the configuration sets restored afterwards.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

inline void write_file(const std::string& p, const std::string& text) {
  std::filesystem::path fp(p);
  if (fp.has_parent_path()) std::filesystem::create_directories(fp.parent_path());
  std::ofstream(p) << text;
}

inline void write_program(const std::string& p, const std::string& text) {
  write_file(p, text);
  chmod(p.c_str(), 0755);
}

inline std::string read_file(const std::string& p) {
  std::ifstream f(p);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class config_test : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"PATH", "LIB", "INCLUDE", "WATCOM", "DJGPP"}) {
      const char* v = getenv(name);
      saved_env[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    char pattern[] = "/tmp/zv_configXXXXXX";
    dir = mkdtemp(pattern);
    old_cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    old_in = std::cin.rdbuf(input.rdbuf());
    old_out = std::cout.rdbuf(output.rdbuf());
  }
  void TearDown() override {
    std::cin.rdbuf(old_in);
    std::cout.rdbuf(old_out);
    std::filesystem::current_path(old_cwd);
    std::filesystem::remove_all(dir);
    for (const auto& [name, value] : saved_env) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  // One answer per line, as a user types them.
  void answers(const std::string& text) {
    input.str(text);
    input.clear();
  }
  // Whatever of the answers no question has read.
  std::string unread() {
    std::cin.clear();
    return std::string(std::istreambuf_iterator<char>(std::cin), {});
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::filesystem::path dir, old_cwd;
  std::istringstream input;
  std::ostringstream output;

 private:
  std::streambuf *old_in = nullptr, *old_out = nullptr;
  std::map<std::string, std::optional<std::string>> saved_env;
};
