// The zorvex program as a user starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>

#include "support/run_program.h"

namespace {

// Adjacent literals join, so ZV_ROOT_DIR must end in a separator; the root files copied in
// bad_root_files_are_named come from the same directory.
const std::string zorvex = ZV_ROOT_DIR "zorvex";

TEST(program, help_prints_usage_and_reads_nothing) {
  for (const char* sw : {"-?", "/help", "--help"}) {
    // Each help spelling runs with empty standard input from "/", and -nologo drops the banner, so
    // the output starts with the usage's blank line.
    program_result r = run_program({zorvex, sw, "-nologo"}, "", "/");
    EXPECT_EQ(r.status, 0) << sw;
    EXPECT_EQ(r.out.rfind("\nUsage: zorvex mainfilename switches\n\nSwitches:\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(" -h,-?,--help\tShows this help\n --version\tShows the version\n"),
              std::string::npos);
    EXPECT_NE(r.out.find(" -mpath:file\tSpecify additional mpath file\n\n"), std::string::npos);
  }
  // Without -nologo the help output begins with the banner that holds the version.
  program_result r = run_program({zorvex, "-h"}, "", "/");
  EXPECT_EQ(r.out.rfind("ZORVEX", 0), 0u);
  EXPECT_NE(r.out.find("Version 3.00\n"), std::string::npos);
}

TEST(program, version_prints_one_line) {
  program_result r = run_program({zorvex, "--version"}, "", "/");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "zorvex 3.00\n");
}

// An absolute main file path is the main file, and "/x" switches still work
// next to it: /trans translates without compiling.
TEST(program, absolute_main_file_with_slash_switches) {
  std::string dir = ::testing::TempDir() + "zv_absolute_main";
  // Removes anything left from an earlier run before building the tree.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/src");
  std::ofstream(dir + "/src/hello.m") << "function hello\ndisp(42);\n";
  // The main file is given by absolute path and the switches use "/", yet the translation is
  // written as hello.cxx in the working directory, not beside the source in src.
  program_result r = run_program({zorvex, dir + "/src/hello.m", "/trans", "/nologo"}, "", dir);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("Compiling"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir + "/hello.cxx"));
  std::filesystem::remove_all(dir);
}

// Each file of the root directory that is missing, empty or garbled ends the
// run with a report naming that file, before any M-file is blamed.
TEST(program, bad_root_files_are_named) {
  namespace fs = std::filesystem;
  std::string dir = ::testing::TempDir() + "zv_bad_root";
  std::string root = dir + "/root/";
  struct row {
    const char* file;
    // A null text means the row tests a missing file; an empty string tests an empty one.
    const char* text;  // null: the file is missing
    std::string report;
  } rows[] = {
      {"zorvex.dt", nullptr, "error: could not read " + root + "zorvex.dt"},
      {"zorvex.dt", "", "error: Wrong version of " + root + "zorvex.dt"},
      {"zorvex.dt", "3.00\ndouble\nfloat\n0\n",
       "error: " + root + "zorvex.dt is garbled: it is not a data type table"},
      {"zorvex.dt", "3.00\ndouble x\nstruct s\nfunc1M f\nfunction f\nscript s\nunknown u\n9\n",
       "error: " + root + "zorvex.dt is garbled: it is not a data type table"},
      {"mpath", nullptr, "error: could not read " + root + "mpath"},
      {"zorvex.ini", "", "error: Wrong version of " + root + "zorvex.ini"},
      {"zorvex.ini", "3.00\n[Settings]\n",
       "error: " + root + "zorvex.ini is garbled: line 3 does not begin with Compiler="},
      {"zorvex.ini", "3.00\n[Settings]\nCompiler=GNU C++\nTarget=Unix\n\x7f\x45LF\x02\x01\n",
       "error: " + root + "zorvex.ini is garbled: line 5 does not begin with Matlab="},
      {"zorvex.rsv", nullptr, "error: could not read " + root + "zorvex.rsv"},
      {"zorvex.rsv", "", "error: Wrong version of " + root + "zorvex.rsv"},
  };
  // Each row starts from a fresh copy of the four root files, so only the row's file differs from
  // the installed set.
  for (const row& r : rows) {
    fs::remove_all(dir);
    fs::create_directories(root);
    for (const char* f : {"zorvex.dt", "mpath", "zorvex.ini", "zorvex.rsv"})
      fs::copy_file(ZV_ROOT_DIR + std::string(f), root + f);
    // Removed first, so a row with null text leaves the file missing and a row with text replaces
    // it.
    fs::remove(root + r.file);
    if (r.text) std::ofstream(root + r.file) << r.text;
    std::ofstream(dir + "/main.m") << "function main\ndisp(1);\n";
    // ZORVEX3 points the run at the prepared root; it is unset right after so later runs use the
    // default root.
    setenv("ZORVEX3", root.c_str(), 1);
    program_result p = run_program({zorvex, "-nologo", "-trans", "main.m"}, "", dir);
    unsetenv("ZORVEX3");
    EXPECT_EQ(p.status, 1) << r.file << ": " << p.out;
    // The whole output is the one report naming the root file, so nothing about main.m is printed
    // first.
    EXPECT_EQ(p.out, r.report + "\n") << r.file;
  }
  fs::remove_all(dir);
}

TEST(program, main_file_that_is_a_folder_is_fatal) {
  std::string dir = ::testing::TempDir() + "zv_folder_main";
  std::filesystem::remove_all(dir);
  // A directory named like an M-file, to check that the name alone is not taken as a file.
  std::filesystem::create_directories(dir + "/prog.m");
  program_result r = run_program({zorvex, "-nologo", "prog.m"}, "", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "error: prog.m is a folder, not an M-file\n");
  // With an absolute path the report names the path exactly as it was given.
  r = run_program({zorvex, "-nologo", dir + "/prog.m"}, "", dir);
  EXPECT_EQ(r.out, "error: " + dir + "/prog.m is a folder, not an M-file\n");
  std::filesystem::remove_all(dir);
}

TEST(program, no_file_at_prompt_is_fatal) {
  // No main file argument and empty input: the program prompts, reads nothing and stops with exit
  // code 1.
  program_result r = run_program({zorvex, "-nologo"}, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Enter main file name : \nerror: No project name\n");
}

TEST(program, unknown_datatype_is_fatal) {
  // The value after -dt: is checked against the known data types, and an unknown one ends the run
  // with exit code 1.
  program_result r = run_program({zorvex, "-nologo", "-dt:quad", "p.m"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "error: quad is not a valid datatype.\n");
}

// A main file name longer than a path may be ends the run with a report.
TEST(program, overlong_main_file_is_fatal) {
  // The name is 602 characters; the report shows only its first 60 characters followed by "...",
  // and gives the limit as 511.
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
  // The text after the %ZORVEX% C marker is not C++, so compiling twice.cxx fails.
  std::ofstream(dir + "/twice.m") << "function y = twice(x)\ny = 2*x;\n%ZORVEX% C this is not C++\n";
  program_result r = run_program({zorvex, "-nologo", "main.m"}, "", dir);
  EXPECT_EQ(r.status, 1) << r.out;
  // The compiler's own diagnostics arrive on standard error and name twice.cxx.
  EXPECT_NE(r.err.find("twice.cxx:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("error:"), std::string::npos) << r.err;
  // Starts the search at size()-2 to skip the final newline and takes the last line; for "a\nb\n"
  // rfind gives 1 and the substring is "b\n".
  std::string last = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
  EXPECT_EQ(last.rfind("error: failed: gcc -c ", 0), 0u) << r.out;
  EXPECT_NE(last.find(" twice.cxx\n"), std::string::npos) << last;
  // No "cannot find" message on standard error: the linker never ran.
  EXPECT_EQ(r.err.find("cannot find"), std::string::npos) << r.err;
  // main.o exists because main was compiled first; twice.o, the glue's g_main.o and the program
  // are absent because the run stopped at the failed compile.
  EXPECT_TRUE(std::filesystem::exists(dir + "/main.o"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/twice.o"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/g_main.o"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/main"));
  std::filesystem::remove_all(dir);
}

}  // namespace
