// The zorvex program as a user starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/run_program.h"

namespace {

const std::string zorvex = ZV_ROOT_DIR "zorvex";

TEST(program, help_prints_usage_and_reads_nothing) {
  for (const char* sw : {"-?", "/help"}) {
    program_result r = run_program({zorvex, sw, "-nologo"}, "", "/");
    EXPECT_EQ(r.status, 0) << sw;
    EXPECT_EQ(r.out.rfind("\nUsage: zorvex mainfilename switches\n\nSwitches:\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(" -mpath:file\tSpecify additional mpath file\n\n"), std::string::npos);
  }
  program_result r = run_program({zorvex, "-h"}, "", "/");
  EXPECT_EQ(r.out.rfind("ZORVEX", 0), 0u);
  EXPECT_NE(r.out.find("Version 3.00\n"), std::string::npos);
}

TEST(program, no_file_at_prompt_is_fatal) {
  program_result r = run_program({zorvex, "-nologo"}, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Enter main file name : \nerror: No project name\n");
}

TEST(program, unknown_datatype_is_fatal) {
  program_result r = run_program({zorvex, "-nologo", "-dt:quad", "p.m"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "error: quad is not a valid datatype.\n");
}

// A main file name longer than a path may be ends the run with a report.
TEST(program, overlong_main_file_is_fatal) {
  program_result r = run_program({zorvex, "-nologo", std::string(600, 'a') + ".m"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "error: " + std::string(60, 'a') + "...: path longer than 511 characters\n");
}

// A compile that fails stops the run before the link: the compiler's message,
// then the failed command named on the last line, exit code 1 and no program.
TEST(program, failed_compile_stops_before_the_link) {
  std::string dir = ::testing::TempDir() + "zv_failed_compile";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // main is compiled first, then twice, then the glue, then the link.
  std::ofstream(dir + "/main.m") << "function main\ndisp(twice(2));\n";
  std::ofstream(dir + "/twice.m") << "function y = twice(x)\ny = 2*x;\n%ZORVEX% C this is not C++\n";
  program_result r = run_program({zorvex, "-nologo", "main.m"}, "", dir);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.err.find("twice.cxx:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("error:"), std::string::npos) << r.err;
  std::string last = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
  EXPECT_EQ(last.rfind("error: failed: gcc -c ", 0), 0u) << r.out;
  EXPECT_NE(last.find(" twice.cxx\n"), std::string::npos) << last;
  EXPECT_EQ(r.err.find("cannot find"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/main.o"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/twice.o"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/g_main.o"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/main"));
  std::filesystem::remove_all(dir);
}

}  // namespace
