// The golden C++ of whole M-files compiles against the runtime library's header
// (g++ -fsyntax-only) and links with the library.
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

// Runs a program to its end; returns its exit code.
int run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs g++ on one file with the runtime's and the golden headers; returns its exit code.
int syntax_check(const std::string& file) {
  return run({"g++", "-std=c++17", "-fsyntax-only", "-I" ZV_SOURCE_DIR "/runtime",
              "-I" + golden_dir, file});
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

const char* const golden_units[] = {"glob",    "pair",    "mixed",   "twofun",
                                    "three",   "scalars", "commands"};

INSTANTIATE_TEST_SUITE_P(
    golden, generated_code, ::testing::ValuesIn(golden_units),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Together, with the globals a main unit would define, the golden units link
// against the runtime library as a program does: every runtime name they use
// is defined in it.
TEST(generated_units, link_with_the_runtime_library) {
  std::string work = ::testing::TempDir() + "zv_golden_link/";
  ASSERT_EQ(run({"mkdir", "-p", work}), 0);
  std::ofstream(work + "main.cpp") << "#include \"zorlib.h\"\n"
                                      "M<double> counter(\"counter\",0,0); "
                                      "M<double> total(\"total\",0,0);\n"
                                      "int main() { return 0; }\n";
  std::vector<std::string> link = {"g++", "-o", work + "prog", work + "main.cpp"};
  for (const char* unit : golden_units) {
    std::string object = work + unit + ".o";
    ASSERT_EQ(run({"g++", "-std=c++17", "-I" ZV_ROOT_DIR, "-I" + golden_dir,
                   "-c", golden_dir + unit + ".cpp", "-o", object}),
              0)
        << unit;
    link.push_back(object);
  }
  for (const char* arg : {"-std=c++17", "-I" ZV_ROOT_DIR, "-L" ZV_ROOT_DIR,
                          "-lzrlib0", "-lpcre2-8", "-lumfpack", "-lcholmod", "-llapack", "-lblas", "-lfftw3", "-lz", "-lm"})
    link.push_back(arg);
  EXPECT_EQ(run(link), 0);
}

}  // namespace
