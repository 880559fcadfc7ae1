#include "driver/base/run_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

TEST(split_command, quotes_group_blanks) {
  struct row {
    const char* line;
    std::vector<std::string> args;
  } rows[] = {
      {"make ZRLIB=1 \"FLAGS= -D_X=1\" -f gnu.mak", {"make", "ZRLIB=1", "FLAGS= -D_X=1", "-f", "gnu.mak"}},
      {"  g++   -c  a.cpp ", {"g++", "-c", "a.cpp"}},
      {"a\"b c\"d \"\"", {"ab cd", ""}},
      {"", {}},
  };
  for (const row& r : rows) EXPECT_EQ(split_command(r.line), r.args) << r.line;
}

std::string slurp(const char* path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(run_commands, runs_in_order_without_a_shell) {
  std::remove("rc_out.txt");
  // ";" and line ends both separate; empty pieces are skipped.
  ASSERT_EQ(run_commands("touch rc_out.txt;;\ncp rc_out.txt rc_copy.txt;", false), 0);
  EXPECT_TRUE(std::ifstream("rc_copy.txt").good());
  std::remove("rc_copy.txt");
  // Shell syntax stays plain text: the redirection is an argument of echo.
  ASSERT_EQ(run_commands("sh -c \"echo $0 > rc_out.txt\" \"x > y\"", false), 0);
  EXPECT_EQ(slurp("rc_out.txt"), "x > y\n");
  std::remove("rc_out.txt");
  std::remove("rc_copy.txt");
}

// A failed compile leaves no object to link: the first failing command ends the
// list and is handed back.
TEST(run_commands, failing_command_ends_the_list) {
  std::remove("rc_never.txt");
  std::string failed;
  EXPECT_EQ(run_commands("true;false -x;touch rc_never.txt", false, &failed), 1);
  EXPECT_EQ(failed, "false -x");
  EXPECT_FALSE(std::ifstream("rc_never.txt").good());
}

// Captured, each command line comes first, then what its program writes to
// standard output and standard error; the list still ends at a failure.
TEST(run_commands, captured_output_follows_each_command_line) {
  std::remove("rc_never.txt");
  std::string text, failed;
  auto sink = [&](const std::string& piece) { text += piece; };
  EXPECT_EQ(run_commands("sh -c \"echo out && echo err >&2\";false -x;touch rc_never.txt", false,
                         &failed, sink),
            1);
  EXPECT_EQ(text, "sh -c \"echo out && echo err >&2\"\n\nout\nerr\nfalse -x\n\n");
  EXPECT_EQ(failed, "false -x");
  EXPECT_FALSE(std::ifstream("rc_never.txt").good());
  text.clear();
  EXPECT_EQ(run_commands("no-such-program-zv", false, &failed, sink), -1);
  EXPECT_EQ(text, "no-such-program-zv\n\n");
  EXPECT_EQ(command_failure(-1, failed), "error: could not start: no-such-program-zv");
  EXPECT_EQ(command_failure(1, "gcc -c a.cxx"), "error: failed: gcc -c a.cxx");
}

TEST(run_commands, unknown_program_ends_the_list) {
  std::remove("rc_never.txt");
  EXPECT_EQ(run_commands("no-such-program-zv;touch rc_never.txt", true), -1);
  EXPECT_FALSE(std::ifstream("rc_never.txt").good());
}

}  // namespace
