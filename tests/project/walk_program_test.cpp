// The project walk through the zorvex program: its verbose output, the makefile and
// the makefile's translation rule run by make, the single-unit run and its exit codes.
#include <cstdlib>

#include "support/run_program.h"
#include "walk_fixture.h"

namespace walk {
namespace {

struct walk_program_test : walk_test {
  void SetUp() override {
    walk_test::SetUp();
    unsetenv("zorvex3");  // the root is the directory of the program
    unsetenv("ZORVEX3");
    unsetenv("mpath");    // the user search path file is ./mpath2
    unsetenv("MPATH");
  }
  program_result zorvex(std::vector<std::string> args) {
    args.insert(args.begin(), std::string(ZV_ROOT_DIR) + "zorvex");
    return run_program(args, "", dir.string());
  }
};

// -v prints the paths, the progress lines of the walk and at the end the command
// list; the files written are those of the in-process walk.
TEST_F(walk_program_test, verbose_run_prints_the_recorded_progress_and_commands) {
  program_result r = zorvex({"main.m", "-trans", "-v", "-nologo"});
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string golden = ZV_SOURCE_DIR "/tests/project/golden/walk/";
  EXPECT_EQ(without_root(r.out),
            "rootdir    <root>/\nzorvex.ini <root>/zorvex.ini\nmpath      <root>/mpath\n"
            "usermpath  mpath2\n" +
                read_text(golden + "progress.txt") + read_text(golden + "commands.txt") + "\n");
  std::string listing;
  for (const std::string& f : generated_files()) {
    listing += f + "\n";
    EXPECT_EQ(without_root(read_text(f)), read_text(golden + f)) << f;
  }
  EXPECT_EQ(listing, read_text(golden + "files.txt"));
}

// -make writes the makefile and runs nothing; make then runs the translation rule
// for a changed M-file, which translates that unit alone into the same text.
TEST_F(walk_program_test, makefile_translation_rule_translates_the_changed_unit) {
  program_result r = zorvex({"main.m", "-make", "-nologo"});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("Compiling..."), std::string::npos);
  expect_golden("walk/main.mak", without_runtime_headers(without_root(read_text("main.mak"))));
  std::string main_cxx = read_text("main.cxx");
  compile_all("");
  set_age("main.m", -50);
  fs::file_time_type helper_time = fs::last_write_time("helper.cxx");
  program_result made = run_program({"make", "-f", "main.mak", "main.cxx"}, "", dir.string());
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  EXPECT_NE(made.out.find("zorvex main.m -make -nologo"), std::string::npos) << made.out;
  EXPECT_GT(fs::last_write_time("main.cxx"), fs::last_write_time("main.m"));
  EXPECT_GT(fs::last_write_time("main.r"), fs::last_write_time("main.m"));
  EXPECT_EQ(fs::last_write_time("helper.cxx"), helper_time);
  // The callees' summaries are complete now, so the head may include more of
  // their declaration files; the function itself is translated as before.
  std::string body = "M<double> main_()";
  std::string again = read_text("main.cxx");
  ASSERT_NE(again.find(body), std::string::npos) << again;
  EXPECT_EQ(again.substr(again.find(body)), main_cxx.substr(main_cxx.find(body)));
  EXPECT_EQ(read_text("main.r").substr(0, 7), "main.m\n");
}

// A single-unit run with the main flag, with no walk before it, brings the main up
// to date and writes the glue.
TEST_F(walk_program_test, single_unit_run_with_main_flag_writes_the_glue) {
  program_result r = zorvex({"main.m", "-mat2cpp", "-main", "-nologo"});
  ASSERT_EQ(r.status, 0) << r.out;
  expect_golden("walk/g_main.cxx", read_text("g_main.cxx"));
  expect_golden("walk/main.cxx", read_text("main.cxx"));
}

// A call of a function that has no M-file is M's run-time error: the
// translation warns, once, and goes on.
TEST_F(walk_program_test, call_without_m_file_is_a_warning) {
  write_text("main.m", "function main\ndisp(nosuch(1));\n");
  program_result r = zorvex({"main.m", "-nologo"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Scanning main.m\nTranslating main.m\nmain.m(2) : warning: 'disp(nosuch(1));' : nosuch.m not found: the program stops with 'nosuch' undefined if it runs this line\nCompiling...\n");
  EXPECT_TRUE(fs::exists("main.r"));
}

// A script is translated into its caller, so one that calls itself, here through
// a second script, would be translated without end: the run stops instead.
TEST_F(walk_program_test, script_that_calls_itself_ends_the_run) {
  write_text("main.m", "x = 1;\nping\n");
  write_text("ping.m", "x = x + 1;\npong\n");
  write_text("pong.m", "ping\n");
  program_result r = zorvex({"main.m", "-nologo"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("pong.m(1) : error: 'ping' : script ping calls itself\n"), std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace walk
