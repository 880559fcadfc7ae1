// Tests of the configuration file, the compiler and target tables, the library name and the environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "config/Ini.h"
#include "config_fixture.h"
#include "support/fatal_capture.h"

// Read once from the source tree at static initialisation. Tests compare the file after configure
// with this text to show that configure leaves a complete file byte for byte as it was.
static const std::string shipped_ini = read_file(ZV_SOURCE_DIR "/data/zorvex.ini");

// Builds a version 3.00 settings file whose only variable part is the INCLUDE value, so the
// include check can be driven either way. The flag lines separate their items with '*', as the
// file stores them.
static std::string watcom_ini(const std::string& include) {
  return "3.00\n[Settings]\nCompiler=WATCOM C++32\nTarget=WinNT/Win95 (Win32)\nMatlab=\n"
         "PATH=C:\\WATCOM\\binnt;C:\\WATCOM\\binw\nLIB=C:\\WATCOM\\lib386;C:\\WATCOM\\lib386\\nt;"
         "C:\\ZORVEX\\\nINCLUDE=" + include + "\nCPP=wcl386\nCPPFLAGS= /od /zq /3s /zp8 /bm /bt=nt\n"
         "EXEFLAGS=system nt*\nDLLFLAGS=system nt_dll*\nMEXFLAGS= -v -I.\n"
         "LDFLAGS=library C:\\ZORVEX\\zrlibwt%d.lib*library user32.lib*library kernel32.lib*"
         "option stack=256k*disable 1027*name\n";
}

// A complete file configures without a word on the console and is not rewritten. The extensions
// follow the compiler: CC_GNU gives "o,cxx,,so". library_name with type 0 fills the %d of LDFLAGS
// in place, which is why LDFLAGS already reads -lzrlib0 in the next check.
TEST_F(config_test, shipped_file_is_read_without_questions) {
  write_file(path("zorvex.ini"), shipped_ini);
  Ini ini;
  configure(ini, path("zorvex.ini").c_str(), "/opt/zv/", false, CC_UNKNOWN, OS_UNKNOWN);
  EXPECT_EQ(output.str(), "");
  EXPECT_EQ(read_file(path("zorvex.ini")), shipped_ini);
  EXPECT_EQ(ini.compiler, CC_GNU);
  EXPECT_EQ(ini.target, OS_UNIX);
  EXPECT_EQ(ini.CPP, "gcc");
  EXPECT_EQ(ini.obj_ext + "," + ini.src_ext + "," + ini.exe_ext + "," + ini.lib_ext, "o,cxx,,so");
  EXPECT_EQ(ini.CPPFLAGS, " -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o ");
  EXPECT_EQ(library_name(ini, 0), "-lzrlib0");
  EXPECT_EQ(ini.LDFLAGS, " -s -lzrlib0 -lstdc++ -lpcre2-8 -lumfpack -lcholmod -llapack -lblas -lfftw3 -lpng -lz -lm");
  std::ostringstream d;
  describe(ini, d);
  EXPECT_EQ(d.str(), "GNU C++ : Target Unix");
}

TEST_F(config_test, watcom_file_turns_stars_into_line_breaks_and_passes_include_check) {
  // Cleared first, so the later check shows that configure itself sets WATCOM to C:\WATCOM\.
  unsetenv("WATCOM");
  write_file(path("zorvex.ini"), watcom_ini("C:\\WATCOM\\h;C:\\WATCOM\\h\\nt"));
  Ini ini;
  configure(ini, path("zorvex.ini").c_str(), "C:\\ZORVEX\\", false, CC_UNKNOWN, OS_UNKNOWN);
  EXPECT_EQ(output.str(), "");
  // Each '*' of the file becomes a line break on loading: "system nt*" reads as "system nt\n".
  EXPECT_EQ(ini.EXEFLAGS, "system nt\n");
  EXPECT_EQ(ini.LDFLAGS, "library C:\\ZORVEX\\zrlibwt%d.lib\nlibrary user32.lib\nlibrary "
                         "kernel32.lib\noption stack=256k\ndisable 1027\nname");
  EXPECT_EQ(ini.obj_ext + "," + ini.src_ext + "," + ini.exe_ext + "," + ini.lib_ext,
            "obj,cpp,exe,dll");
  EXPECT_STREQ(getenv("WATCOM"), "C:\\WATCOM\\");
  // Type 1 fills the %d of the one word holding it, giving C:\ZORVEX\zrlibwt1.lib.
  EXPECT_EQ(library_name(ini, 1), "C:\\ZORVEX\\zrlibwt1.lib");
  // Written back, the line breaks are stars again.
  write_ini(ini);
  EXPECT_NE(read_file(path("zorvex.ini")).find("EXEFLAGS=system nt*\n"), std::string::npos);
}

// An INCLUDE without the h\nt directory prints the warning and asks whether to go on. "y" lets
// configure return normally.
TEST_F(config_test, watcom_without_nt_headers_asks_to_continue) {
  write_file(path("zorvex.ini"), watcom_ini("C:\\WATCOM\\h"));
  answers("y\n");
  Ini ini;
  configure(ini, path("zorvex.ini").c_str(), "C:\\ZORVEX\\", false, CC_UNKNOWN, OS_UNKNOWN);
  EXPECT_EQ(output.str(),
            "The WATCOM C++ compiler was not installed for the Win95/NT target.\n"
            "Please re-install it, while selecting Win95/NT (32 bit) as target.\n\n"
            "ZORVEX will not work with WATCOM C++ installed for Windows (16 bit) target.\n\n"
            "Do you want to continue ?\n");
  // Answered "n", the same configure ends the process with status 1. EXPECT_EXIT runs it in a
  // child process, so the test itself survives.
  answers("n\n");
  EXPECT_EXIT(configure(ini, path("zorvex.ini").c_str(), "C:\\ZORVEX\\", false, CC_UNKNOWN,
                        OS_UNKNOWN),
              ::testing::ExitedWithCode(1), "");
}

TEST_F(config_test, unreadable_values_and_versions_are_fatal) {
  struct {
    std::string text, message;
  } cases[] = {
      {"3.0\n[Settings]\n", "Wrong version of " + path("zorvex.ini")},
      {"3.00\n[Settings]\nCompiler=Zortech\n", "Unknown compiler"},
      {"3.00\n[Settings]\nCompiler=\n", "Unknown compiler"},
      {"3.00\n[Settings]\nCompiler=gnu\nTarget=BeOS\n", "Unknown target OS"},
      {"3.00\n[Settings]\nCompiler=gnu\nTarget=Unix\nPATH=/usr/bin\n",
       path("zorvex.ini") + " is garbled: line 5 does not begin with Matlab="},
  };
  for (const auto& c : cases) {
    write_file(path("zorvex.ini"), c.text);
    Ini ini;
    // expect_fatal catches the fatal error, so the loop goes on to the next case.
    std::string r = expect_fatal([&] {
      configure(ini, path("zorvex.ini").c_str(), "/r/", false, CC_UNKNOWN, OS_UNKNOWN);
    });
    EXPECT_EQ(fatal_message(r), c.message) << c.text;
  }
}

// target_of_text accepts several spellings per code and ignores case ("win95", "os/2", "unix").
TEST(config_tables, target_texts) {
  struct {
    const char* text;
    int code;
  } cases[] = {
      {"DOS/4GW", 5}, {"MSDOS", 0},  {"Win3.11 (Win32s)", 3}, {"Win3.11", 1},
      {"WinNT", 2},   {"win95", 2},  {"WinNT/Win95 (Win32)", 2}, {"Windows 32", 2},
      {"os/2", 4},    {"unix", 7},   {"GO32", 6},
  };
  for (const auto& c : cases) EXPECT_EQ(target_of_text(c.text), c.code) << c.text;
  // Every name target_name gives below OS_UNKNOWN reads back to its own code.
  for (int code = 0; code < OS_UNKNOWN; code++)
    EXPECT_EQ(target_of_text(target_name(code)), code) << target_name(code);
  // "Unknown" and "Failure", the names given for unknown codes, are not accepted as input.
  for (const char* bad : {"Unknown", "Failure", "", "Solaris"})
    EXPECT_EQ(fatal_message(expect_fatal([&] { target_of_text(bad); })), "Unknown target OS");
  // Codes past the table on either side, 9 and -1, both give "Failure".
  EXPECT_STREQ(target_name(9), "Failure");
  EXPECT_STREQ(target_name(-1), "Failure");
}

TEST(config_tables, compiler_letters) {
  // The first letter of each compiler name maps back to its code.
  for (int code = 0; code < CC_UNKNOWN; code++)
    EXPECT_EQ(compiler_of_letter(compiler_name(code)[0]), code) << compiler_name(code);
  // Lower-case letters work too, and 'q' reaches CC_QNX.
  EXPECT_EQ(compiler_of_letter('w'), CC_WATCOM);
  EXPECT_EQ(compiler_of_letter('q'), CC_QNX);
  for (char bad : {'U', 'z', '\0', '1'})
    EXPECT_EQ(fatal_message(expect_fatal([&] { compiler_of_letter(bad); })), "Unknown compiler");
  // CC_UNKNOWN has a name of its own, while 13 is past the table and gives "Failure".
  EXPECT_STREQ(compiler_name(CC_UNKNOWN), "Unknown");
  EXPECT_STREQ(compiler_name(13), "Failure");
}

TEST(config_tables, extensions_by_compiler) {
  struct {
    int code;
    const char* exts;  // object, source, program, library
  } cases[] = {
      {CC_BORLAND, "obj,cpp,exe,dll"}, {CC_VISUALAGE, "obj,cpp,exe,dll"},
      {CC_DJGPP, "o,cpp,exe,"},        {CC_EMX, "o,cpp,exe,"},
      {CC_QNX, "o,cpp,,"},             {CC_CXX, "o,cxx,,so"},
      {CC_XLC, "o,cxx,,so"},           {CC_UNKNOWN, "a,b,c,d"},
  };
  for (const auto& c : cases) {
    Ini ini;
    ini.compiler = c.code;
    // Presetting a, b, c and d shows which fields set_extensions overwrites. An empty expected
    // field means the extension is set to empty, and CC_UNKNOWN leaves all four untouched.
    ini.obj_ext = "a", ini.src_ext = "b", ini.exe_ext = "c", ini.lib_ext = "d";
    set_extensions(ini);
    EXPECT_EQ(ini.obj_ext + "," + ini.src_ext + "," + ini.exe_ext + "," + ini.lib_ext, c.exts)
        << compiler_name(c.code);
  }
}

// library_name returns the word of LDFLAGS that holds %d, with the type filled in, and replaces
// every %d of LDFLAGS. The word starts after a blank or line break; with none before it, it starts
// at the second character ("Xlib%d.a" gives "lib2.a"). In the fourth case both %d are replaced but
// the first word is returned. Without %d the result is empty and LDFLAGS is unchanged.
TEST(config_library, word_of_the_link_flags) {
  struct {
    const char* ldflags;
    int type;
    const char* library;
    const char* ldflags_after;
  } cases[] = {
      {" -s -lzrlib%d -lgpp -lm -lpc", 3, "-lzrlib3", " -s -lzrlib3 -lgpp -lm -lpc"},
      {" -s -lzrlib%d -lstdc++ -llapack -lblas -lm", 0, "-lzrlib0",
       " -s -lzrlib0 -lstdc++ -llapack -lblas -lm"},
      {" C:\\TOOLS\\zrlibbc%d.lib", 0, "C:\\TOOLS\\zrlibbc0.lib", " C:\\TOOLS\\zrlibbc0.lib"},
      {"library libzrlib%d.a\nlibrary C:\\Z\\zrlibwt%d.lib\nname", 12, "libzrlib12.a",
       "library libzrlib12.a\nlibrary C:\\Z\\zrlibwt12.lib\nname"},
      {"Xlib%d.a", 2, "lib2.a", "Xlib2.a"},  // no blank: the word starts at the second character
      {" -lm", 1, "", " -lm"},
  };
  for (const auto& c : cases) {
    Ini ini;
    ini.LDFLAGS = c.ldflags;
    EXPECT_EQ(library_name(ini, c.type), c.library) << c.ldflags;
    EXPECT_EQ(ini.LDFLAGS, c.ldflags_after) << c.ldflags;
  }
}

// After a first result, a second call returns that same name whatever its type and LDFLAGS, and
// leaves the new LDFLAGS as it is.
TEST(config_library, second_call_keeps_the_first_name) {
  Ini ini;
  ini.LDFLAGS = " -s -lzrlib%d -lgpp -lm -lpc";
  EXPECT_EQ(library_name(ini, 3), "-lzrlib3");
  ini.LDFLAGS = " -lother%d";
  EXPECT_EQ(library_name(ini, 5), "-lzrlib3");
  EXPECT_EQ(ini.LDFLAGS, " -lother%d");
}

// For CC_DJGPP, LIB and INCLUDE are copied from the Ini, and ini.PATH is appended to the existing
// PATH after a ':'. DJGPP is set to a djgpp.env path written with forward slashes.
TEST_F(config_test, environment_for_the_compiler) {
  setenv("PATH", "/bin:/usr/bin", 1);
  unsetenv("DJGPP");
  setenv("WATCOM", "D:\\KEEP\\", 1);
  Ini ini;
  ini.compiler = CC_DJGPP;
  ini.LIB = "C:\\DJGPP\\lib;C:\\ZORVEX\\";
  ini.INCLUDE = "C:\\DJGPP\\include";
  ini.PATH = "C:\\DJGPP\\bin;C:\\extra";
  set_environment(ini);
  EXPECT_STREQ(getenv("LIB"), "C:\\DJGPP\\lib;C:\\ZORVEX\\");
  EXPECT_STREQ(getenv("DJGPP"), "C:/DJGPP/djgpp.env");
  EXPECT_STREQ(getenv("INCLUDE"), "C:\\DJGPP\\include");
  EXPECT_STREQ(getenv("PATH"), "/bin:/usr/bin:C:\\DJGPP\\bin:C:\\extra");

  ini.compiler = CC_WATCOM;
  ini.LIB = "C:\\WATCOM\\lib386;C:\\WATCOM\\lib386\\nt";
  // With CC_WATCOM, a one-character INCLUDE and an empty PATH change nothing, and a WATCOM that is
  // already set is kept.
  ini.INCLUDE = "x";  // one character: left alone
  ini.PATH = "";
  set_environment(ini);
  EXPECT_STREQ(getenv("WATCOM"), "D:\\KEEP\\");  // already set: kept
  EXPECT_STREQ(getenv("INCLUDE"), "C:\\DJGPP\\include");
  EXPECT_STREQ(getenv("PATH"), "/bin:/usr/bin:C:\\DJGPP\\bin:C:\\extra");
  unsetenv("WATCOM");
  // Once WATCOM is unset, the same call fills it in as C:\WATCOM\.
  set_environment(ini);
  EXPECT_STREQ(getenv("WATCOM"), "C:\\WATCOM\\");
}
