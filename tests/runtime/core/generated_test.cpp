// A hand-translated generated program, built against the installed runtime, prints what Octave did.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The build root: the directory of this test program.
std::string root_dir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string exe(buf, n > 0 ? std::size_t(n) : 0);
  return exe.substr(0, exe.rfind('/') + 1);
}

// Runs argv[0] found on PATH; stdout and stderr go to the files named, if any.
int run(const std::vector<std::string>& args, const std::string& out_path = "",
        const std::string& err_path = "") {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (!out_path.empty())
    posix_spawn_file_actions_addopen(&fa, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!err_path.empty())
    posix_spawn_file_actions_addopen(&fa, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fixture holds the M sources, their translation in the translator's shapes,
// and Octave's output for them (expected.txt, and the first line of the error
// in expected_error.txt).
TEST(GeneratedProgram, MatchesOctave) {
  std::string root = root_dir(), src = std::string(FIXTURE_DIR) + "generated/";
  std::string work = root + "tests/runtime/core_generated/";
  ASSERT_EQ(run({"mkdir", "-p", work}), 0);
  for (const char* unit : {"stats", "sp", "glue"})
    ASSERT_EQ(run({"g++", "-std=c++17", "-O2", "-Wall", "-Wextra", "-Werror", "-I" + root,
                   "-I" + src, "-c", src + unit + ".cpp", "-o", work + unit + ".o"}),
              0)
        << unit;
  ASSERT_EQ(run({"g++", "-o", work + "prog", work + "glue.o", work + "stats.o", work + "sp.o", "-L" + root,
                 "-lzrlib0", "-lpcre2-8", "-lumfpack", "-lcholmod", "-llapack", "-lblas", "-lfftw3", "-lz"}),
            0);
  // The program ends on an index error, as its M source does in Octave: the
  // output before it, the first line of the message and the status agree.
  EXPECT_EQ(run({work + "prog"}, work + "out.txt", work + "err.txt"), 1);
  EXPECT_EQ(slurp(work + "out.txt"), slurp(src + "expected.txt"));
  EXPECT_EQ(slurp(work + "err.txt"), slurp(src + "expected_error.txt"));
}

}  // namespace
