#include <gtest/gtest.h>

#include <vector>

#include "driver/Isopt.h"
#include "driver/Zorvex2.h"

namespace {

// Runs the matcher over a command line given as words (word 0 is the program).
struct command_line {
  std::vector<std::string> words;
  std::vector<char*> argv;
  explicit command_line(std::vector<std::string> w) : words(std::move(w)) {
    for (std::string& s : words) argv.push_back(&s[0]);
  }
  options_args args() { return {(int)argv.size(), argv.data()}; }
};

TEST(isopt, prefix_match_last_wins_and_values) {
  command_line c({"zorvex", "-makefile", "prog.m", "/dt:float", "-dt=double", "-mpath:", "-x:1"});
  std::string v;
  EXPECT_TRUE(isopt(c.args(), "make"));
  EXPECT_TRUE(isopt(c.args(), "dt", v));
  EXPECT_EQ(v, "double");
  EXPECT_TRUE(isopt(c.args(), "mpath", v));
  EXPECT_EQ(v, "");
  EXPECT_TRUE(isopt(c.args(), "x", v));
  EXPECT_EQ(v, "1");
  EXPECT_FALSE(isopt(c.args(), "prog", v));  // not a switch
  EXPECT_EQ(v, "");
  EXPECT_FALSE(isopt(c.args(), "zorvex"));   // the program name is never a switch
  EXPECT_FALSE(isopt(c.args(), "Make"));     // case-sensitive
}

// "/" begins both switches and absolute paths: a path is an argument that names
// something that exists or ends in ".m"; the matcher and the defines skip paths.
TEST(is_switch, absolute_paths_are_not_switches) {
  std::string dir = ::testing::TempDir();
  struct row {
    std::string arg;
    bool is_switch;
  } rows[] = {
      {"-trans", true},      {"/trans", true},       {"/Dn=1", true},
      {"prog.m", false},     {"/no/such/prog.m", false}, {"/", false},
      {dir, false},          {"/dev/null", false},   {"/no/such/prog", true},
  };
  for (const row& r : rows) EXPECT_EQ(is_switch(r.arg.c_str()), r.is_switch) << r.arg;
  // /home/u/h.m would otherwise match "h" (help) and "/Data/x.m" would be a define.
  command_line c({"zorvex", "/home/u/h.m", "/Data/x.m", "/v"});
  EXPECT_FALSE(isopt(c.args(), "h"));
  EXPECT_FALSE(isopt(c.args(), "D"));
  EXPECT_TRUE(isopt(c.args(), "v"));
}

TEST(read_options, modes_and_flags) {
  struct row {
    std::vector<std::string> words;
    int mode, translate_only, main;
  } rows[] = {
      {{"z", "p.m"}, 1, 0, 1},
      {{"z", "p.m", "-mexhelp"}, 2, 0, 1},
      {{"z", "p.m", "-mex"}, 4, 0, 1},
      {{"z", "p.m", "-idl"}, 19, 0, 1},
      {{"z", "p.m", "-xmath"}, 8, 0, 1},
      {{"z", "p.m", "-dll"}, 16, 0, 1},
      {{"z", "p.m", "-dll:fortran"}, 16, 0, 1},
      {{"z", "p.m", "-dll:vb", "-mex"}, 17, 0, 1},
      {{"z", "p.m", "-dll:delphi"}, 18, 0, 1},
      {{"z", "p.m", "-dll=pb"}, 21, 0, 1},
      {{"z", "p.m", "-dll:oa"}, 22, 0, 1},
      {{"z", "p.m", "-make"}, 1, 1, 1},
      {{"z", "p.m", "-mat2cpp"}, 1, 1, 0},
      {{"z", "p.m", "-mat2cpp", "-main"}, 1, 1, 1},
      {{"z", "-trans", "p.m"}, 1, 1, 1},
  };
  for (row& r : rows) {
    command_line c(r.words);
    options_t o = read_options(c.args());
    EXPECT_EQ(o.mode, r.mode) << r.words.back();
    EXPECT_EQ(o.translate_only, r.translate_only) << r.words.back();
    EXPECT_EQ(o.main, r.main) << r.words.back();
  }
}

TEST(read_options, ide_sets_lines_and_nologo) {
  command_line c({"z", "p.m", "-ide:whatever", "-build:mt"});
  options_t o = read_options(c.args());
  EXPECT_EQ(o.lines, 1);
  EXPECT_EQ(o.nologo, 1);
  EXPECT_EQ(o.build, 1);
  EXPECT_EQ(o.build_value, "mt");
}

}  // namespace
