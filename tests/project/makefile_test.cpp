// Makefile and compiler invocation: command list, makefile and response file per compiler,
// and the out-of-date decisions that choose what is compiled again.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/base/run_commands.h"
#include "project/Makefile.h"
#include "project_fixture.h"
#include "support/fatal_capture.h"

namespace fs = std::filesystem;

namespace {

// Gives the file (created when missing) a modification time `age` seconds in the past.
void touch(const std::string& path, int age) {
  // The file's own path is its text, so created files are never empty.
  if (!fs::exists(path)) write_text(path, path + "\n");
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age));
}

struct makefile_test : scratch_dir_test {
  project_items_t p;
  std::string commands;
  Ini ini;

  // zorvex.ini is made 1000 seconds old, older than the sources and objects the tests create.
  // Because of that, the configuration forces no recompilation unless a case makes it newer.
  void SetUp() override {
    scratch_dir_test::SetUp();
    ini = gnu_unix_config("zorvex.ini");
    p.name = "prog";
    p.root = "/opt/zorvex/";
    p.commands = &commands;
    touch("zorvex.ini", 1000);
  }
  // Must run before any compile or link step, since those use the names it forms.
  void start() { form_names(p, ini); }
  // A unit compiled separately, with its source and object names from the configuration.
  void unit(const std::string& n, bool separate = true) {
    std::string s = n + "." + ini.src_ext, o = n + "." + ini.obj_ext;
    // With separate false the unit is compiled into its caller and is not added to the object
    // list.
    compile_step(p, ini, s.c_str(), o.c_str(), separate);
  }
};

// A console program of two function units, a script (translated into its caller)
// and the glue, built from scratch with the make switch, against a root directory
// whose zorlib.h includes the runtime's other headers.
TEST_F(makefile_test, gnu_project_with_make_matches_golden_text) {
  p.make = 1;
  p.root = "zroot/";
  p.rerun_args = {"/home/user/prog.m", "-dt:float"};
  start();
  fs::create_directories("zroot/core");
  fs::create_directories("zroot/base");
  write_text("zroot/zorlib.h", "#include <vector>\n#include \"core/matrix.h\"\n");
  write_text("zroot/core/matrix.h",
             "#if __has_include(\"zorlib_mt.h\")\n#include \"zorlib_mt.h\"\n#endif\n"
             "#include \"base/mvalue.h\"\n");
  write_text("zroot/base/mvalue.h", "#pragma once\n");
  write_text("prog.cxx", "#include \"zorlib.h\"\n#include \"prog.h\"\n#include \"helper.h\"\n"
                         "void prog() {\n  #include \"scr.cxx\"\n}\n");
  write_text("scr.cxx", "#include \"scr.h\"\n");
  write_text("helper.cxx", "#include \"zorlib.h\"\n#include \"helper.h\"\n#include \"helper__sub.h\"\n");
  write_text("g_prog.cxx", "#include \"zorlib.h\"\n#include \"prog.h\"\n");
  // Every source and header is 10 seconds old, newer than the 1000-second-old configuration.
  for (const char* f : {"prog.cxx", "helper.cxx", "scr.cxx", "g_prog.cxx", "prog.h", "helper.h",
                        "helper__sub.h", "scr.h"})
    touch(f, 10);
  // The makefile head comes first, then each unit's translation rule directly before its compile
  // step, with the glue file last and the link step closing the makefile.
  write_makefile_head(p, ini);
  write_translation_rule(p, "/home/user/prog.m", {"prog.cxx", "prog.r"}, {"prog.h"});
  unit("prog");
  write_translation_rule(p, "/home/user/lib/helper.m", {"helper.cxx", "helper.r"},
                         {"helper.h", "helper__sub.h"});
  unit("helper");
  write_translation_rule(p, "/home/user/scr.m", {"scr.cxx", "scr.r"}, {"scr.h"});
  // scr.cxx is included inside prog's body, so it gets a rule but no object of its own.
  unit("scr", false);
  write_translation_rule(p, "/home/user/prog.m", {"g_prog.cxx"}, {});
  unit("g_prog");
  link_step(p, ini);
  expect_golden("gnu_commands.txt", commands);
  expect_golden("gnu_prog.mak", read_text("prog.mak"));
  expect_golden("gnu_prog.rsp", read_text("prog.rsp"));
}

// The queued commands need no shell: the driver's runner builds a program from them.
TEST_F(makefile_test, gnu_commands_build_a_program_when_run_without_a_shell) {
  // The root is the scratch directory, so -I and -L point where the empty libzrlib0.a lies.
  p.root = dir.string() + "/";
  start();
  // "!<arch>\n" is the header of an archive with no members.
  write_text("libzrlib0.a", "!<arch>\n");  // an empty runtime library
  write_text("twice.cxx", "int twice(int x) { return 2 * x; }\n");
  write_text("g_prog.cxx",
             "#include <cstdio>\nint twice(int);\n"
             "int main() { std::FILE* f = std::fopen(\"out.txt\", \"w\"); "
             "std::fprintf(f, \"%d\\n\", twice(21)); std::fclose(f); }\n");
  unit("twice");
  unit("g_prog");
  link_step(p, ini);
  // run_commands returns zero only when every queued command succeeded.
  ASSERT_EQ(run_commands(commands, false), 0);
  EXPECT_TRUE(fs::exists("twice.o"));
  ASSERT_TRUE(fs::exists("prog"));
  // Runs the built program, which writes twice(21) into out.txt.
  run_commands("./prog", false);
  EXPECT_EQ(read_text("out.txt"), "42\n");
}

TEST_F(makefile_test, objects_are_compiled_again_only_when_out_of_date) {
  // The command texts themselves are the golden test's concern; here only which are queued.
  const std::string link = "gcc -L/opt/zorvex/" + ini.CPPFLAGS + "prog a.o b.o " + ini.LDFLAGS;
  const std::string compile_a = "gcc -c -I/opt/zorvex/" + ini.CPPFLAGS + "a.o a.cxx;";
  const std::string compile_b = "gcc -c -I/opt/zorvex/" + ini.CPPFLAGS + "b.o b.cxx;";
  struct {
    const char* what;
    // An object is compiled again when it is missing, older than its source, or older than
    // zorvex.ini. For example, in "one source changed" a.cxx is 300 seconds old, newer than a.o at
    // 400, so only a is compiled. In "configuration changed" zorvex.ini at 100 seconds is newer
    // than both objects, so both are compiled.
    int ini_age, a_cxx, a_o, b_cxx, b_o;  // ages in seconds; -1: no such file
    std::string expected;
  } cases[] = {
      {"second run without changes", 1000, 500, 400, 500, 400, link},
      {"objects missing", 1000, 500, -1, 500, -1, compile_a + compile_b + link},
      {"one source changed", 1000, 300, 400, 500, 400, compile_a + link},
      {"configuration changed", 100, 500, 400, 500, 400, compile_a + compile_b + link},
  };
  for (auto& c : cases) {
    commands.clear();
    // Cleared per case so the link line lists only this case's objects.
    p.objects.clear();
    touch("zorvex.ini", c.ini_age);
    for (auto f : {std::make_pair("a.cxx", c.a_cxx), std::make_pair("a.o", c.a_o),
                   std::make_pair("b.cxx", c.b_cxx), std::make_pair("b.o", c.b_o)}) {
      // Removed first so that an age of -1 really leaves the file absent.
      fs::remove(f.first);
      if (f.second >= 0) touch(f.first, f.second);
    }
    start();
    unit("a");
    unit("b");
    link_step(p, ini);
    EXPECT_EQ(commands, c.expected) << c.what;
  }
}

// a.o is missing, so a is compiled. b.o is newer than b.cxx, so it is only linked. The
// non-separate unit s is reported as compiled although s.cxx does not exist, and it stays out of
// p.objects.
TEST_F(makefile_test, verbose_compile_step_tells_compile_or_link) {
  p.verbose = 1;
  start();
  touch("a.cxx", 500);
  touch("b.cxx", 500);
  touch("b.o", 400);
  ::testing::internal::CaptureStdout();
  unit("a");
  unit("b");
  unit("s", false);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "will compile a.cxx\nwill link b.o\nwill compile s.cxx\n");
  EXPECT_EQ(p.objects, "a.o\nb.o\n");
}

struct compiler_case {
  const char* what;
  int compiler, mode;
  const char* root;
  const char *CPP, *CPPFLAGS, *EXEFLAGS, *DLLFLAGS, *LDFLAGS;
  const char* commands;  // the compile command of unit u, then the link command
  const char* response;
};

// One unit u, never compiled, for each way of forming the commands.
TEST_F(makefile_test, command_forms_of_each_compiler) {
  // Borland, DJGPP, Visual C++ and VisualAge link through @prog.rsp. WATCOM writes the whole link
  // script into prog.rsp and runs wlink on it. GNU lists the objects on the link line, though
  // prog.rsp still holds them. A root of one character gives no -I or -L option, and the unknown
  // compiler gets bare cc commands with an empty response file.
  const compiler_case cases[] = {
      {"Borland", CC_BORLAND, MODE_PROGRAM, "C:\\ZV\\", "bcc32", " -x- -a4 -4 -e", " -WC",
       " -WD", " C:\\ZV\\zrlibbc0.lib",
       "bcc32 -c -IC:\\ZV\\ -WC -x- -a4 -4 -eu.obj u.cpp;"
       "bcc32 -LC:\\ZV\\ -WC -x- -a4 -4 -eprog.exe @prog.rsp C:\\ZV\\zrlibbc0.lib",
       "u.obj\n"},
      {"DJGPP", CC_DJGPP, MODE_PROGRAM, "C:\\ZV\\", "gcc", " -L./ -I./ -o ", "", "",
       " -s -lzrlib0 -lgpp -lm",
       "gcc -c -IC:\\ZV\\ -L./ -I./ -o u.o u.cpp;"
       "gcc -LC:\\ZV\\ -L./ -I./ -o prog.exe @prog.rsp -s -lzrlib0 -lgpp -lm",
       "u.o\n"},
      {"Visual C++ DLL", CC_VISUAL, 16, "C:\\ZV\\", "cl", " /nologo /YX /DWIN32 /Od /Fe", " /MD",
       " /MD /LD", " C:\\ZV\\zrlibvc0.lib user32.lib",
       "cl -c -IC:\\ZV\\ /MD /LD /nologo /YX /DWIN32 /Od /Feu.obj u.cpp;"
       "cl /MD /LD /nologo /YX /DWIN32 /Od /Feprog.dll @prog.rsp C:\\ZV\\zrlibvc0.lib user32.lib",
       "u.obj\n"},
      {"WATCOM DLL", CC_WATCOM, 16, "C:\\ZV\\", "wcl386", " /od /zq /3s /zp8 /bm /bt=nt",
       "system nt\n", "system nt_dll\n",
       "library C:\\ZV\\zrlibwt0.lib\nlibrary user32.lib\nlibrary kernel32.lib\n"
       "option stack=256k\ndisable 1027\nname",
       "wcl386 -c /i=C:\\ZV\\ -bd /od /zq /3s /zp8 /bm /bt=nt u.cpp;wlink @prog.rsp;",
       "file u.obj\nlibpath C:\\ZV\\\nsystem nt_dll\nlibrary C:\\ZV\\zrlibwt0.lib\n"
       "library user32.lib\nlibrary kernel32.lib\noption stack=256k\ndisable 1027\n"
       "name prog.dll\n"},
      {"IBM VisualAge", CC_VISUALAGE, MODE_PROGRAM, "C:\\ZV\\", "icc",
       " -Q -B/ST:400000 -B/NOI", "", "", " libzrlib0.lib",
       "icc -c -IC:\\ZV\\ -Q -B/ST:400000 -B/NOI /Fou.obj u.cpp;"
       "icc -Q -B/ST:400000 -B/NOI /Feprog.exe @prog.rsp libzrlib0.lib",
       "u.obj\n"},
      {"GNU C++, root of one character", CC_GNU, MODE_PROGRAM, "/", "gcc", " -L./ -I./ -o ", "",
       "", " -s -lzrlib0 -lm",
       "gcc -c -L./ -I./ -o u.o u.cxx;gcc -L./ -I./ -o prog u.o  -s -lzrlib0 -lm", "u.o\n"},
      {"GNU C++ shared library", CC_GNU, 16, "/opt/zorvex/", "gcc", " -L./ -I./ -o ", "", "",
       " -lzrlib0",
       "gcc -c -I/opt/zorvex/ -L./ -I./ -o u.o u.cxx;"
       "gcc -L/opt/zorvex/ -L./ -I./ -o prog.so u.o  -lzrlib0",
       "u.o\n"},
      {"Unknown", CC_UNKNOWN, MODE_PROGRAM, "/opt/zorvex/", "cc", "", "", "", "", "cc -c;cc", ""},
  };
  for (const compiler_case& c : cases) {
    Ini config;
    config.path = "zorvex.ini";
    config.compiler = c.compiler;
    config.obj_ext = "o", config.src_ext = "cxx";
    // Set after obj_ext and src_ext, it replaces them per compiler: the Borland and Visual C++
    // rows expect u.obj and u.cpp, while the GNU rows keep o and cxx.
    set_extensions(config);
    config.CPP = c.CPP, config.CPPFLAGS = c.CPPFLAGS, config.EXEFLAGS = c.EXEFLAGS;
    config.DLLFLAGS = c.DLLFLAGS, config.LDFLAGS = c.LDFLAGS;
    commands.clear();
    p.objects.clear();
    p.root = c.root;
    p.mode = c.mode;
    // Forms the names again for each row's mode, giving prog.exe, prog.dll, prog or prog.so.
    form_names(p, config);
    std::string s = "u." + config.src_ext, o = "u." + config.obj_ext;
    compile_step(p, config, s.c_str(), o.c_str(), true);
    link_step(p, config);
    EXPECT_EQ(commands, c.commands) << c.what;
    EXPECT_EQ(read_text("prog.rsp"), c.response) << c.what;
  }
}

// MATLAB's mex compiles what is out of date and links in one run: the response file
// holds its command line and the command list stays empty.
TEST_F(makefile_test, mex_mode_writes_the_mex_line_and_queues_nothing) {
  // a.cxx has no object, so the mex line names the source. b.o is newer than b.cxx, so the object
  // is named instead.
  p.mode = MODE_MEX;
  start();
  touch("a.cxx", 500);
  touch("b.cxx", 500);
  touch("b.o", 400);
  unit("a");
  unit("b");
  link_step(p, ini);
  EXPECT_EQ(commands, "");
  EXPECT_EQ(read_text("prog.rsp"),
            "mex a.cxx b.o -lzrlib0 -I/opt/zorvex/ -L/opt/zorvex/ -v -I. -Uunix -Ulinux -lpcre2-8 -lumfpack -lcholmod -llapack "
            "-lblas -lfftw3 -lpng -lz\n");
}

// A DLL or IDL module is a shared object: its units compile position-independent
// and its link is -shared; a program's lines carry neither.
TEST_F(makefile_test, shared_targets_compile_and_link_as_shared_objects) {
  struct {
    int mode;
    const char* output;
    bool shared;
  } cases[] = {{MODE_PROGRAM, "prog", false}, {17, "libprog.so", true}, {MODE_IDL, "prog.so", true}};
  for (auto& c : cases) {
    commands.clear();
    p.objects.clear();
    p.mode = c.mode;
    start();
    unit("a");
    link_step(p, ini);
    // The commands are separated by ';', so the text before the first one is the compile command
    // and the rest is the link.
    std::string compile = commands.substr(0, commands.find(';'));
    std::string link = commands.substr(commands.find(';') + 1);
    EXPECT_EQ(compile.find(" -fPIC") != std::string::npos, c.shared) << compile;
    EXPECT_EQ(link.find("gcc -L/opt/zorvex/ -shared -fPIC") == 0, c.shared) << link;
    EXPECT_NE(link.find(std::string("-o ") + c.output + " a.o"), std::string::npos) << link;
  }
}

// The translation rule runs zorvex on the main file with the switches of the run
// that wrote the makefile, each as the shell and make must see it.
TEST_F(makefile_test, translation_rule_repeats_the_switches_of_the_run) {
  // The main file comes first, then -make -nologo, then the run's other switches. A switch with a
  // space is single-quoted. A $ is doubled for make and the switch quoted for the shell. A single
  // quote inside is written as '\''.
  struct {
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {{"f.m"}, "\t$(ZORVEX3)/zorvex f.m -make -nologo\n"},
      {{"src/f.m", "-mex"}, "\t$(ZORVEX3)/zorvex src/f.m -make -nologo -mex\n"},
      {{"f.m", "-dll:vb", "-dt:float", "-mpath:my paths"},
       "\t$(ZORVEX3)/zorvex f.m -make -nologo -dll:vb -dt:float '-mpath:my paths'\n"},
      {{"f.m", "-Dlimit=$N", "-Dq=it's"},
       "\t$(ZORVEX3)/zorvex f.m -make -nologo '-Dlimit=$$N' '-Dq=it'\\''s'\n"},
  };
  for (auto& c : cases) {
    p.make = 1;
    p.rerun_args = c.args;
    // Empties the makefile stream that the previous case wrote into.
    p.makefile.str("");
    start();
    write_makefile_head(p, ini);
    link_step(p, ini);
    std::string text = read_text("prog.mak");
    // The makefile has a rule for remaking itself, and the first recipe line after that target is
    // the zorvex call.
    std::size_t rule = text.find("prog.mak:");
    ASSERT_NE(rule, std::string::npos) << text;
    std::size_t recipe = text.find('\n', rule) + 1;
    EXPECT_EQ(text.substr(recipe, text.find('\n', recipe) + 1 - recipe), c.line) << c.args[0];
  }
}

TEST_F(makefile_test, unwritable_makefile_or_response_file_is_fatal) {
  p.make = 1;
  start();
  write_makefile_head(p, ini);
  fs::create_directory("prog.mak");
  // A directory named prog.mak makes writing the makefile fail.
  EXPECT_EQ(fatal_message(expect_fatal([&] { link_step(p, ini); })), "could not write prog.mak");
  fs::remove("prog.rsp");
  fs::create_directory("prog.rsp");
  // prog.mak is still a directory here, yet the error names prog.rsp, so the response file is
  // written before the makefile. The earlier call had left a real prog.rsp, which is removed to
  // make room for the directory.
  EXPECT_EQ(fatal_message(expect_fatal([&] { link_step(p, ini); })), "could not write prog.rsp");
}

}  // namespace
