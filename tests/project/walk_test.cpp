// Project walk: the files a multi-file program translates into, the makefile, and the
// incremental runs that translate only what changed.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "walk_fixture.h"

namespace walk {
namespace {

// How often `part` occurs in the text.
int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) n++;
  return n;
}

std::string link_command_of(const std::string& commands) {
  return commands.substr(commands.rfind(';') + 1);
}

// main: the program of the fixture translated from scratch: every generated file,
// the progress lines and the command list equal the recorded ones.
TEST_F(walk_test, first_run_writes_the_recorded_files_and_commands) {
  run_result r = run_walk();
  std::vector<std::string> files = generated_files();
  std::string listing;
  for (const std::string& f : files) listing += f + "\n";
  expect_golden("walk/files.txt", listing);
  for (const std::string& f : files) {
    if (f.size() > 2 && f.compare(f.size() - 2, 2, ".o") == 0) continue;
    expect_golden("walk/" + f, without_root(read_text(f)));
  }
  expect_golden("walk/progress.txt", without_root(r.out));
  expect_golden("walk/commands.txt", without_root(r.commands));
}

// An unchanged project: every unit is skipped, the dispatchers and the glue keep
// their files, and only the link command is queued.
TEST_F(walk_test, second_run_skips_every_unit_and_queues_only_the_link) {
  run_result first = run_walk();
  compile_all(first.commands);
  std::vector<std::string> files = generated_files();
  std::vector<std::string> texts;
  for (const std::string& f : files) texts.push_back(read_text(f));
  run_result second = run_walk();
  EXPECT_TRUE(second.lines_of("Scanning").empty()) << second.out;
  EXPECT_TRUE(second.lines_of("Translating").empty()) << second.out;
  std::vector<std::string> expected = {"Skipping main.m",          "Skipping helper.m",
                                       "Skipping other.m",         "Skipping far/faraway.m",
                                       "Skipping private/secret.m", "Skipping nargin.m",
                                       "Skipping feval.m"};
  std::vector<std::string> skipped = second.lines_of("Skipping");
  skipped.erase(std::remove(skipped.begin(), skipped.end(), "Skipping setup.m"), skipped.end());
  EXPECT_EQ(skipped, expected);
  EXPECT_EQ(second.commands, link_command_of(first.commands));
  EXPECT_EQ(generated_files(), files);
  for (std::size_t k = 0; k < files.size(); k++)
    EXPECT_EQ(read_text(files[k]), texts[k]) << files[k];
}

// One changed M-file is scanned and translated again; every other unit is skipped.
TEST_F(walk_test, touched_m_file_is_the_only_one_translated_again) {
  compile_all(run_walk().commands);
  set_age("other.m", 100);
  run_result r = run_walk();
  EXPECT_EQ(r.lines_of("Scanning"), std::vector<std::string>{"Scanning other.m"});
  EXPECT_EQ(r.lines_of("Translating"), std::vector<std::string>{"Translating other.m"});
  std::string compile_other = r.commands.substr(0, r.commands.find(';') + 1);
  EXPECT_NE(compile_other.find("-o other.o other.cxx"), std::string::npos) << r.commands;
  EXPECT_EQ(count_of(r.commands, ";"), 1) << r.commands;
}

// The search for a unit's M-file and the decision to translate it again, by what
// happened to the files since the first run.
TEST_F(walk_test, units_whose_files_changed_are_found_and_translated_again) {
  struct change_case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> translated;
    std::string skipped;  // a line that must be there, "" for none
  };
  const change_case cases[] = {
      {"summary removed", [] { fs::remove("faraway.r"); },
       {"Translating far/faraway.m"}, ""},
      {"M-file moved to another directory of the search path",
       [] {
         fs::create_directory("lib");
         fs::rename("far/faraway.m", "lib/faraway.m");
       },
       {}, "Skipping lib/faraway.m"},
      {"script changed", [] { set_age("setup.m", 100); },
       {"Translating helper.m", "Translating setup.m", "Translating other.m"}, ""},
      {"forced", [this] { force = 1; },
       {"Translating main.m", "Translating helper.m", "Translating setup.m", "Translating other.m",
        "Translating far/faraway.m", "Translating private/secret.m", "Translating nargin.m",
        "Translating feval.m"},
       ""},
  };
  for (const change_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_directory();
    force = 0;
    compile_all(run_walk().commands);
    c.change();
    run_result r = run_walk();
    std::vector<std::string> translated = r.lines_of("Translating"), expected = c.translated;
    std::sort(translated.begin(), translated.end());
    translated.erase(std::unique(translated.begin(), translated.end()), translated.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(translated, expected) << r.out;
    if (!c.skipped.empty()) {
      std::vector<std::string> skipped = r.lines_of("Skipping");
      EXPECT_NE(std::find(skipped.begin(), skipped.end(), c.skipped), skipped.end()) << r.out;
    }
  }
}

// A script main is translated into the glue: the glue is compiled again when the
// script changed, and only then.
TEST_F(walk_test, glue_of_a_script_main_is_compiled_again_when_the_script_changed) {
  write_text("main.m", "x = 1;\ndisp(x);\n");
  std::string first = run_walk().commands;
  compile_all(first);
  EXPECT_EQ(run_walk().commands.find(';'), std::string::npos) << "only the link command";
  compile_all(first);
  set_age("main.m", 100);
  run_result r = run_walk();
  EXPECT_EQ(r.lines_of("Translating"), std::vector<std::string>{"Translating main.m"});
  EXPECT_NE(r.commands.find("-o g_main.o g_main.cxx;"), std::string::npos) << r.commands;
}

// A configuration newer than the objects: nothing is translated, everything compiled.
TEST_F(walk_test, changed_configuration_compiles_every_object_again) {
  run_result first = run_walk();
  compile_all(first.commands);
  set_age("zorvex.ini", 100);
  run_result second = run_walk();
  EXPECT_TRUE(second.lines_of("Translating").empty()) << second.out;
  EXPECT_EQ(second.commands, first.commands);
  EXPECT_EQ(count_of(second.commands, " -c "), 8) << second.commands;
}

// With make: the head and the variables, then per unit the line of its translated
// files and, for a compiled unit, its compile rule, in the order the units were
// finished; the glue's; the link rule, the translation rule and clean.
TEST_F(walk_test, makefile_has_the_rules_of_every_unit_in_unit_order) {
  make = 1;
  run_walk();
  expect_golden("walk/main.mak", without_runtime_headers(without_root(read_text("main.mak"))));
  std::string mak = read_text("main.mak");
  EXPECT_EQ(count_of(mak, "\t$(CXX) -c "), 8) << "one compile rule per compiled unit and the glue";
  EXPECT_NE(mak.find("\nsetup.cxx setup.r setup.h: setup.m\n"), std::string::npos)
      << "the script's files depend on its M-file";
  EXPECT_EQ(count_of(mak, "setup.o"), 0) << "the script is compiled in its callers";
  // The callers of the script include its translation, and so depend on it.
  EXPECT_NE(mak.find("\nhelper.o: helper.cxx helper.h helper__sub.h setup.h setup.cxx"),
            std::string::npos);
}

// The variable file of the main: none before the first run, written by it, read back.
TEST_F(walk_test, variable_file_of_the_main_is_written_and_read_back) {
  ive = 1;
  compile_all(run_walk().commands);
  std::string types = read_text("main.sym");
  EXPECT_NE(types.find("a 2 "), std::string::npos) << types;
  EXPECT_NE(types.find("scale 8 "), std::string::npos) << types;
  set_age("main.m", 100);
  run_walk();
  EXPECT_EQ(read_text("main.sym"), types);
}

// The unit "con" keeps its summary in "con2.r", where it is also read back.
TEST_F(walk_test, unit_named_con_has_its_summary_in_con2_r) {
  write_text("con.m", "function y = con(x)\ny = x + 1;\n");
  write_text("main.m", "function main\ndisp(con(1));\n");
  compile_all(run_walk().commands);
  EXPECT_FALSE(fs::exists("con.r"));
  EXPECT_EQ(read_text("con2.r").substr(0, 6), "con.m\n");
  run_result r = run_walk();
  EXPECT_EQ(r.lines_of("Skipping"), (std::vector<std::string>{"Skipping main.m", "Skipping con.m"}));
  EXPECT_EQ(r.commands.find(';'), std::string::npos) << "only the link command";
}

// Units named like a C library function (time: also a system header time.h)
// or like a runtime function that they shadow (abs) take files and C++ names
// of their own, "_m" appended, in every run.
TEST_F(walk_test, units_named_like_library_names_have_files_of_their_own) {
  write_text("time.m", "function t = time()\nt = 42;\n");
  write_text("abs.m", "function y = abs(x)\ny = x + 100;\n");
  write_text("main.m", "function main\ndisp(time() + abs(-1));\n");
  run_result first = run_walk();
  for (const char* unit : {"time_m", "abs_m"}) {
    SCOPED_TRACE(unit);
    std::string u = unit;
    EXPECT_NE(first.commands.find("-o " + u + ".o " + u + ".cxx;"), std::string::npos)
        << first.commands;
    EXPECT_TRUE(fs::exists(u + ".h") && fs::exists(u + ".r"));
    EXPECT_NE(read_text(u + ".cxx").find("M<double> " + u + "("), std::string::npos);
    EXPECT_NE(read_text("main.cxx").find("#include \"" + u + ".h\""), std::string::npos);
  }
  EXPECT_FALSE(fs::exists("time.h") || fs::exists("abs.h"));
  EXPECT_NE(read_text("main.cxx").find("time_m()+abs_m(-1.0)"), std::string::npos);
  compile_all(first.commands);
  run_result second = run_walk();
  EXPECT_EQ(second.lines_of("Skipping"), (std::vector<std::string>{
                                             "Skipping main.m", "Skipping time.m", "Skipping abs.m"}));
  EXPECT_EQ(second.commands.find(';'), std::string::npos) << "only the link command";
}

// Two units whose names map to one C++ name would overwrite each other's files.
TEST_F(walk_test, units_with_one_cpp_name_stop_the_walk) {
  write_text("abs.m", "function y = abs(x)\ny = x + 100;\n");
  write_text("abs_m.m", "function y = abs_m(x)\ny = x;\n");
  write_text("main.m", "function main\ndisp(abs(-1) + abs_m(1));\n");
  std::string commands;
  ::testing::internal::CaptureStdout();
  std::string report = expect_fatal([&] { start_walk(commands); });
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(fatal_message(report), "abs.m and abs_m.m would both be translated into abs_m");
}

// A function whose translation stops stops the walk; the unit that was being
// scanned leaves no summary, so that the next run does not skip it.
TEST_F(walk_test, unit_whose_translation_stops_leaves_no_summary) {
  compile_all(run_walk().commands);
  write_text("far/faraway.m", "function y = faraway(x)\ny = (x - 1;\n");
  set_age("far/faraway.m", -200);
  fs::remove("faraway.r");
  for (int run = 1; run <= 2; run++) {
    SCOPED_TRACE(run);
    std::string commands;
    ::testing::internal::CaptureStdout();
    std::string report = expect_fatal([&] { start_walk(commands); });
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(fatal_message(report), "'(' is not closed");
    EXPECT_NE(report.find("far/faraway.m(2)"), std::string::npos) << report;
    EXPECT_FALSE(fs::exists("faraway.r"));
  }
}

// Binds a Unix socket at `path`: a file that exists but that no one can open.
void make_socket(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

// Files that cannot be read or written, and a name too long for its C++ source.
TEST_F(walk_test, fatal_reports_of_files_that_cannot_be_read_or_written) {
  struct file_case {
    const char* message;
    std::function<void()> block;
    int ive;
  };
  const file_case cases[] = {
      {"could not write faraway.r", [] { fs::create_directories("faraway.r/x"); }, 0},
      {"could not write helper.cxx", [] { fs::create_directories("helper.cxx/x"); }, 0},
      {"could not write helper__sub.h", [] { fs::create_directories("helper__sub.h/x"); }, 0},
      {"could not write main.sym", [] { fs::create_directories("main.sym/x"); }, 1},
      {"could not read main.sym", [] { make_socket("main.sym"); }, 1},
      // The M-file is the current file already: the report names it alone.
      {"Could not open far/faraway.m",
       [] {
         write_text("faraway.r", "far/faraway.m\n");
         fs::remove("far/faraway.m");
         make_socket("far/faraway.m");
       },
       0},
  };
  for (const file_case& c : cases) {
    SCOPED_TRACE(c.message);
    fresh_directory();
    ive = c.ive;
    c.block();
    std::string commands;
    ::testing::internal::CaptureStdout();
    std::string report = expect_fatal([&] { start_walk(commands); });
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(fatal_message(report), c.message);
  }
}

}  // namespace
}  // namespace walk
