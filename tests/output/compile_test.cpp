// The golden C++ of whole M-files compiles against the runtime library's header (g++ -fsyntax-only).
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string golden_dir = ZV_SOURCE_DIR "/tests/output/golden/";

// Runs g++ on one file with the runtime's and the golden headers; returns its exit code.
int syntax_check(const std::string& file) {
  std::vector<std::string> args = {"g++",  "-std=c++17", "-fsyntax-only",
                                   "-I" ZV_SOURCE_DIR "/runtime", "-I" + golden_dir, file};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "g++", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class generated_code : public ::testing::TestWithParam<const char*> {};

TEST_P(generated_code, compiles_against_zorlib) {
  EXPECT_EQ(syntax_check(golden_dir + GetParam() + ".cpp"), 0) << GetParam();
}

// A script's text is included in its caller's function body.
TEST(generated_script, compiles_inside_a_function) {
  std::string wrapper = ::testing::TempDir() + "script_caller.cpp";
  std::ofstream(wrapper) << "#include \"zorlib.h\"\nvoid caller() {\n#include \"scr.cpp\"\n}\n";
  EXPECT_EQ(syntax_check(wrapper), 0);
}

INSTANTIATE_TEST_SUITE_P(
    golden, generated_code,
    ::testing::Values("glob", "pair", "mixed", "twofun", "three", "scalars", "commands"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
