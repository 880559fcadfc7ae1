// Tests of the interactive compiler setup: the dialogue, the recipes, the compiler search and MATLAB.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/Ini.h"
#include "config/setup_parts.h"
#include "config_fixture.h"
#include "support/fatal_capture.h"

// Removes the first line starting with key, matched only after a newline, so the text's first line
// is never removed; text without such a line is returned as it is. Example: "a\nLIB=x\nb\n" with
// "LIB=" gives "a\nb\n".
static std::string without_line(const std::string& text, const std::string& key) {
  std::size_t at = text.find("\n" + key);
  if (at == std::string::npos) return text;
  return text.substr(0, at + 1) + text.substr(text.find('\n', at + 1) + 1);
}

// Answers of GNU C++ on this machine: no DXML, ESSL or Sun library, BLAS on
// Linux, no Solaris threads; the compiler found on PATH is accepted; no MATLAB.
static const char* const gnu_answers = "n\nn\nn\ny\nn\nn\ny\nn\ny\ny\nn\n";

// A file without its MEXFLAGS= line is garbled: reported as such, unless the setup
// is asked for, which then writes the whole file anew.
TEST_F(config_test, incomplete_file_is_rewritten_by_the_setup_asked_for) {
  std::string shipped = read_file(ZV_SOURCE_DIR "/data/zorvex.ini");
  write_file(path("zorvex.ini"), without_line(shipped, "MEXFLAGS="));
  setenv("PATH", "/usr/bin", 1);
  Ini ini;
  std::string root = path("root/");
  std::string r = expect_fatal(
      [&] { configure(ini, path("zorvex.ini").c_str(), root.c_str(), false, CC_UNKNOWN, OS_UNKNOWN); });
  EXPECT_EQ(fatal_message(r), path("zorvex.ini") + " is garbled: line 13 does not begin with MEXFLAGS=");
  // "g" picks GNU C++ from the menu, then the prepared answers follow one per question.
  answers(std::string("g\n") + gnu_answers);
  configure(ini, path("zorvex.ini").c_str(), root.c_str(), true, CC_UNKNOWN, OS_UNKNOWN);
  // Nothing left unread means the setup asked exactly as many questions as there were answers.
  EXPECT_EQ(unread(), "");
  std::string out = output.str();
  EXPECT_NE(out.find("Compiler selection\n------------------\n\nBorland C++ (or Builder)\n"
                     "Visual C++\nWATCOM C++32\nDJGPP\nEMX\nCXX (DEC OSF/1)\nGNU C++\n"
                     "SGI CC/Sun CC\nxlC (IBM)\nIBM VisualAge\n\nPress first letter of name: \n"
                     "GNU C++ selected.\n\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Searching for gcc...\nCompiler found at /usr/bin/gcc.\nAccept ?\n"),
            std::string::npos)
      << out;
  // The setup on this machine writes the shipped file, with the root added to LIB.
  std::string written = read_file(path("zorvex.ini"));
  // Apart from LIB, the rewritten file equals the shipped one. LIB gets the root appended after a
  // ';'.
  EXPECT_EQ(without_line(written, "LIB="), without_line(shipped, "LIB="));
  EXPECT_NE(written.find("\nLIB=/usr/lib;" + root + "\n"), std::string::npos) << written;
  EXPECT_EQ(ini.MEXFLAGS, " -v -I. -Uunix -Ulinux -lpcre2-8 -lumfpack -lcholmod -llapack -lblas -lfftw3 -lpng -lz");
  EXPECT_EQ(ini.src_ext, "cxx");
  // mpath is created even though the matlab answer was no, and it stays empty.
  EXPECT_EQ(read_file(path("mpath")), "");
  EXPECT_TRUE(std::filesystem::exists(path("mpath")));
}

// A preset compiler and target skip both the menu and the target question. The answers decline the
// auto-search, give a directory, accept the compiler found there and decline the last question.
TEST_F(config_test, preset_compiler_and_target_ask_no_menu_and_no_target) {
  write_program(path("bc5/bin/bcc32"), "");
  answers("n\n" + path("bc5") + "\ny\nn\n");
  Ini ini;
  ini.path = path("zorvex.ini");
  // The root "/zv" has no trailing separator. The results show one added: LDFLAGS holds
  // /zv/zrlibbc%d.lib and LIB ends with ";/zv/".
  setup_compiler(ini, "/zv", CC_BORLAND, OS_WIN32);
  EXPECT_EQ(unread(), "");
  std::string out = output.str();
  EXPECT_EQ(out.find("Compiler selection"), std::string::npos);
  EXPECT_EQ(out.find("Windows NT/95"), std::string::npos);
  EXPECT_NE(out.find("Borland C++ (or Builder) selected.\n\nWould you like to auto-search for "
                     "the compiler ?\nCompiler directory, such as C:\\BC5\\. Enter 'q' to quit\n"),
            std::string::npos)
      << out;
  // The typed directory lacks its separator: the candidate gets a slash.
  EXPECT_NE(out.find("Compiler found at " + path("bc5") + "/bin/bcc32.\nAccept ?"),
            std::string::npos)
      << out;
  EXPECT_EQ(ini.target, OS_WIN32);
  EXPECT_EQ(ini.EXEFLAGS, " -WC");
  EXPECT_EQ(ini.LDFLAGS, " /zv/zrlibbc%d.lib");
  // PATH, LIB and INCLUDE are the bin, lib and include directories below the typed directory.
  EXPECT_EQ(ini.PATH, path("bc5/bin"));
  EXPECT_EQ(ini.LIB, path("bc5/lib") + ";/zv/");
  EXPECT_EQ(ini.INCLUDE, path("bc5/include"));
}

// Even with OS_UNIX preset, CC_VISUAL ends with OS_WIN32.
TEST_F(config_test, visual_cpp_always_targets_win32_and_finds_the_shared_ide) {
  write_program(path("DevStudio/VC/bin/cl"), "");
  answers("n\n" + path("DevStudio/VC/") + "\ny\nn\n");
  Ini ini;
  ini.path = path("zorvex.ini");
  setup_compiler(ini, "/zv/", CC_VISUAL, OS_UNIX);
  EXPECT_EQ(unread(), "");
  EXPECT_EQ(ini.target, OS_WIN32);
  // The second PATH entry is the directory above VC, lower-cased as a whole, with SharedIDE\bin
  // appended after it.
  std::string lowered = path("devstudio/");
  for (char& c : lowered) c = (char)std::tolower((unsigned char)c);
  EXPECT_EQ(ini.PATH, path("DevStudio/VC/bin") + ";" + lowered + "SharedIDE\\bin");
  EXPECT_EQ(ini.LDFLAGS, " /zv/zrlibvc%d.lib user32.lib");
}

// A gcc sits in the current directory and another on PATH, and the current directory is searched
// first. The answers decline it, then give a directory without bin/gcc, then quit with 'q', which
// is fatal.
TEST_F(config_test, compiler_search_order_and_rejected_paths) {
  write_program(path("gcc"), "");
  write_program(path("tools/bin/gcc"), "");
  setenv("PATH", path("tools/bin").c_str(), 1);
  // Found in the current directory first; rejected, then a wrong directory, then quit.
  answers("n\nn\nn\nn\nn\n" "y\nn\n" + path("nowhere") + "\nq\n");
  Ini ini;
  ini.path = path("zorvex.ini");
  std::string r = expect_fatal([&] { setup_compiler(ini, "/zv/", CC_GNU, OS_UNKNOWN); });
  EXPECT_EQ(fatal_message(r), "Compiler not found.");
  std::string out = output.str();
  EXPECT_NE(out.find("Compiler found at " + path("gcc") + ".\nAccept ?"), std::string::npos);
  EXPECT_NE(out.find("Compiler not found at " + path("nowhere") + "/bin/gcc\n"),
            std::string::npos)
      << out;
  // A directory without the compiler is only reported as not found, never offered.
  EXPECT_EQ(out.find("Compiler found at " + path("nowhere")), std::string::npos) << out;

  // With ./gcc removed, the search reaches the copy on PATH, and ini.PATH becomes that copy's
  // directory.
  std::filesystem::remove(path("gcc"));
  output.str("");
  answers(std::string("n\nn\nn\nn\nn\n") + "y\ny\nn\n");
  setup_compiler(ini, "/zv/", CC_GNU, OS_UNKNOWN);
  EXPECT_EQ(unread(), "");
  EXPECT_NE(output.str().find("Compiler found at " + path("tools/bin/gcc") + ".\nAccept ?"),
            std::string::npos);
  EXPECT_EQ(ini.PATH, path("tools/bin"));
  // With these answers LDFLAGS has no -llapack or -lblas, unlike the setup behind the shipped
  // file.
  EXPECT_EQ(ini.LDFLAGS, " -s -lzrlib%d -lstdc++ -lpcre2-8 -lumfpack -lcholmod -lfftw3 -lpng -lz -lm");
}

// Input that ends at the directory prompt stops the setup like a quit, with the same fatal
// message.
TEST_F(config_test, input_ending_at_the_directory_prompt_stops_the_setup) {
  answers("n\nn\nn\nn\nn\nn\n");
  Ini ini;
  std::string r = expect_fatal([&] { setup_compiler(ini, "/zv/", CC_GNU, OS_UNKNOWN); });
  EXPECT_EQ(fatal_message(r), "Compiler not found.");
}

// A letter matching no menu entry is fatal.
TEST_F(config_test, unknown_menu_letter_is_fatal) {
  answers("z\n");
  Ini ini;
  std::string r = expect_fatal([&] { setup_compiler(ini, "/zv/", CC_UNKNOWN, OS_UNKNOWN); });
  EXPECT_EQ(fatal_message(r), "Unknown compiler");
}

TEST_F(config_test, matlab_reads_the_script_on_its_standard_input) {
  write_program(path("tools/bin/gcc"), "");
  write_program(path("fake/matlab"), "#!/bin/sh\n/bin/cat > matlab_input.txt\n");
  setenv("PATH", path("fake").c_str(), 1);
  answers(std::string("n\nn\nn\nn\nn\n") + "n\n" + path("tools") + "\ny\ny\n");
  Ini ini;
  ini.path = path("zorvex.ini");
  setup_compiler(ini, "/zv/", CC_GNU, OS_UNKNOWN);
  EXPECT_EQ(unread(), "");
  std::string script = "delete mpath\ndiary mpath\nmatlabpath\nquit\n";
  EXPECT_EQ(read_file(path("script.m")), script);
  // The setup writes script.m and also pipes the same text into matlab, so both files hold the
  // script, and the file records Matlab=Installed.
  EXPECT_EQ(read_file(path("matlab_input.txt")), script);
  EXPECT_NE(read_file(path("zorvex.ini")).find("\nMatlab=Installed\n"), std::string::npos);

  // Without a matlab program the setup says so and still writes the file.
  setenv("PATH", path("nothing").c_str(), 1);
  std::filesystem::remove(path("zorvex.ini"));
  output.str("");
  answers(std::string("n\nn\nn\nn\nn\n") + "n\n" + path("tools") + "\ny\ny\n");
  setup_compiler(ini, "/zv/", CC_GNU, OS_UNKNOWN);
  EXPECT_NE(output.str().find("Could not start matlab"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(path("zorvex.ini")));
}

// One expected outcome of apply_recipe. preset_target is the target before the call; the four
// strings are the flags expected after it.
struct recipe_case {
  int compiler, preset_target;
  const char* answers;  // one line per question, in the order asked
  int target;
  const char *cppflags, *exeflags, *dllflags, *ldflags;
};

// The root "/r" has no separator and shows up as "/r/" in LDFLAGS. Recipe flags keep their '*'
// separators. The QNX, DJGPP and VisualAge recipes ask nothing. DJGPP overrides the preset OS_UNIX
// with OS_GO32, while CC_UNKNOWN leaves every field empty and the target OS_UNKNOWN.
TEST_F(config_test, recipes) {
  const recipe_case cases[] = {
      {CC_BORLAND, OS_UNKNOWN, "n\n", OS_WIN32S, " -x- -a4 -4 -e", " -WE", " -WD",
       " wintty?.obj /r/zrlibbc%d.lib"},
      {CC_WATCOM, OS_UNKNOWN, "y\ny\n", OS_WIN32, " /od /zq /3s /zp8 /bm /bt=nt", "system nt*",
       "system nt_dll*",
       "library /r/zrlibwt%d.lib*library user32.lib*library kernel32.lib*"
       "option stack=256k*disable 1027*name"},
      {CC_WATCOM, OS_UNKNOWN, "y\nn\n", OS_WIN32S, " /bw /od /zq /3s /zp8 /bm /bt=nt",
       "system nt*", "system nt_dll*",
       "library /r/zrlibwt%d.lib*library user32.lib*library kernel32.lib*"
       "option stack=256k*disable 1027*name"},
      {CC_WATCOM, OS_UNKNOWN, "n\ny\n", OS_DOS4GW, " /od /zq /3s /zp8 /bt=dos4g", "", "",
       "system dos4g*library /r/zrlibwt%d.lib*option stack=256k*disable 1027*name"},
      {CC_WATCOM, OS_UNKNOWN, "n\nn\ny\n", OS_OS2, " /od /zq /3s /zp8 /bt=os2", "", "",
       "system os2v2*library /r/zrlibwt%d.lib*option stack=256k*disable 1027*name"},
      {CC_QNX, OS_UNKNOWN, "", OS_UNIX, " /bw /mf /od /zq /bt=qnx /l=qnx /od /zq /3s /zp8", "",
       "", "library libzrlib%d.a*library /r/zrlibwt%d.lib*option stack=256k*disable 1027*name"},
      {CC_DJGPP, OS_UNIX, "", OS_GO32, " -L./ -I./ -o ", "", "", " -s -lzrlib%d -lgpp -lm -lpc"},
      {CC_VISUALAGE, OS_UNKNOWN, "", OS_OS2, " -Q -B/ST:400000 -B/NOI", "", "",
       " libzrlib%d.lib"},
      {CC_CXX, OS_UNKNOWN, "y\n", OS_UNIX, " -L./ -I./ -o ", "", "", " -lzrlib%d -ldxml -lm"},
      {CC_GNU, OS_UNKNOWN, "n\nn\ny\ny\n", OS_UNIX, " -O2 -std=c++17 -fno-tree-pta -L./ -I./ -dalign -IM77 -IF77  -o ",
       "", " -shared -fPIC", " -s -lzrlib%d -lstdc++ -lpcre2-8 -lumfpack -lcholmod -lsunperf -lsunmath -lfftw3 -lpng -lz -lm -lthread"},
      {CC_GNU, OS_UNKNOWN, "n\ny\nn\n", OS_UNIX, " -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o ", "",
       " -shared -fPIC", " -s -lzrlib%d -lstdc++ -lpcre2-8 -lumfpack -lcholmod -lessl -lfftw3 -lpng -lz -lm"},
      {CC_SGI_SUN, OS_UNKNOWN, "n\ny\ny\n", OS_UNIX, " -L./ -I./ -o ", "", "",
       " -lzrlib%d -llapack -lblas -lftn -lm"},
      {CC_ACC, OS_UNKNOWN, "y\nn\ny\n", OS_UNIX, " -L./ -I./ -o ", "", "",
       " -lzrlib%d -llapack -lblas -lcl -L/opt/fortran/lib/pa1.1 -lm"},
      {CC_XLC, OS_UNKNOWN, "n\n", OS_UNIX, " -L./ -I./ -+ -qspill=1000 -o ", "", "",
       " -lzrlib%d -lm"},
      {CC_UNKNOWN, OS_UNIX, "", OS_UNKNOWN, "", "", "", ""},
  };
  for (const recipe_case& c : cases) {
    answers(c.answers);
    Ini ini;
    ini.compiler = c.compiler;
    ini.target = c.preset_target;
    apply_recipe(ini, "/r");
    std::string name = std::string(compiler_name(c.compiler)) + " answers " + c.answers;
    // Nothing left unread shows each recipe asked exactly the questions its answers cover.
    EXPECT_EQ(unread(), "") << name;
    EXPECT_EQ(ini.target, c.target) << name;
    EXPECT_EQ(ini.CPPFLAGS, c.cppflags) << name;
    EXPECT_EQ(ini.EXEFLAGS, c.exeflags) << name;
    EXPECT_EQ(ini.DLLFLAGS, c.dllflags) << name;
    EXPECT_EQ(ini.LDFLAGS, c.ldflags) << name;
  }
}

// Declining all three WATCOM targets leaves none, which is fatal.
TEST_F(config_test, watcom_without_any_target) {
  answers("n\nn\nn\n");
  Ini ini;
  ini.compiler = CC_WATCOM;
  EXPECT_EQ(fatal_message(expect_fatal([&] { apply_recipe(ini, "/r/"); })),
            "No more targets supported.");
}

// The search finds binnt/wcl386 below the typed directory. PATH, LIB and INCLUDE are built from
// it, with backslashes before nt. The root goes at the end of LIB, and because INCLUDE holds h\nt
// the continue question never appears.
TEST_F(config_test, watcom_setup_searches_binnt_and_passes_its_own_include_check) {
  write_program(path("watcom/binnt/wcl386"), "");
  answers("n\n" + path("watcom/") + "\ny\nn\n");
  Ini ini;
  std::string root = path("zv/");
  configure(ini, path("zorvex.ini").c_str(), root.c_str(), true, CC_WATCOM, OS_WIN32);
  EXPECT_EQ(unread(), "");
  std::string w = path("watcom/");
  EXPECT_EQ(ini.PATH, w + "binnt;" + w + "binw");
  EXPECT_EQ(ini.LIB, w + "lib386;" + w + "lib386\\nt;" + root);
  EXPECT_EQ(ini.INCLUDE, w + "h;" + w + "h\\nt");
  EXPECT_EQ(output.str().find("Do you want to continue"), std::string::npos);
}
