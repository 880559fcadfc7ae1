// DLL wrappers and foreign-language declarations: the glue of a DLL and its declaration
// files as golden text, for Unix and for a Windows compiler, and the prototypes taken.
#include <string>

#include <gtest/gtest.h>

#include "driver/base/messages.h"
#include "lang/LANG.h"
#include "project/Glue.h"
#include "project/Wrappers.h"
#include "project_fixture.h"
#include "support/fatal_capture.h"
#include "symbols/SYMBOL.h"

namespace {

// The declaration header of a main with one to three inputs, one with two outputs,
// and prototypes that have no flat form (a scalar, a cell, a string).
const char* const stats_header =
    "#ifndef __stats_h\n#define __stats_h\n\n"
    "M<double> stats(M<double> x);\n"
    "M<double> stats(M<double> x, M<double> w);\n"
    "M<double> stats(M<double> x, M<double> w, i_o_t, Mr<double> m__o, Mr<double> s__o);\n"
    "M<double> noargs();\n"
    "double scale(double k);\n"
    "M<double> cellsum(M< M<double> > c);\n"
    "M<double> named(char* s);\n"
    "\n#endif // __stats_h\n";

struct wrappers_test : scratch_dir_test {
  symbol_type table;
  project_items_t p;
  Ini ini;
  void SetUp() override {
    scratch_dir_test::SetUp();
    current_file[0] = 0;  // no M source is being translated: reports quote no line
    current_line = 0;
    ini = gnu_unix_config("zorvex.ini");
    p.root = "/opt/zorvex/";
  }
  void build(const char* name, int mode) {
    symbol_info r;
    r.type_code = datatypes.function_type();
    p.name = name;
    p.mode = mode;
    form_names(p, ini);
    table.add(name, SYM_CALLED, r);
    ASSERT_TRUE(write_glue(p, ini, table, [&](std::ostream& text) {
      write_dll_body(text, p, ini, name);
    }));
  }
};

TEST_F(wrappers_test, unix_dll_exports_wrappers_and_access_functions_in_every_language) {
  write_text("stats.h", stats_header);
  build("stats", LANG_ALL);
  expect_golden("dll_stats_glue.txt", read_text("g_stats.cxx"));
  for (const char* ext : {"bas", "pas", "c", "pb", "ads"})
    expect_golden(std::string("dll_stats.") + ext, read_text(std::string("stats.") + ext));
}

// A language variant writes its own file only; the glue is the same.
TEST_F(wrappers_test, language_variant_writes_one_declaration_file) {
  write_text("stats.h", stats_header);
  build("stats", LANG_DELPHI);
  EXPECT_EQ(read_text("g_stats.cxx"), read_text(ZV_SOURCE_DIR "/tests/project/golden/dll_stats_glue.txt"));
  EXPECT_TRUE(std::filesystem::exists("stats.pas"));
  for (const char* ext : {"bas", "c", "pb", "ads"})
    EXPECT_FALSE(std::filesystem::exists(std::string("stats.") + ext)) << ext;
}

// The runtime library's own DLL for Visual C++: the Windows forms (stdcall aliases,
// windows.h, the old string streams), access functions only.
TEST_F(wrappers_test, windows_zorlib_dll_matches_golden_text) {
  ini.compiler = CC_VISUAL;
  ini.target = OS_WIN32;
  set_extensions(ini);
  build("zorlib", LANG_ALL);
  expect_golden("dll_zorlib_vc_glue.txt", read_text("g_zorlib.cpp"));
  for (const char* ext : {"bas", "pas", "c", "pb", "ads"})
    expect_golden(std::string("dll_zorlib_vc.") + ext, read_text(std::string("zorlib.") + ext));
}

TEST_F(wrappers_test, missing_declaration_header_is_fatal) {
  EXPECT_EQ(fatal_message(expect_fatal([&] { build("absent", LANG_VB); })),
            "could not read absent.h");
}

// Which lines are prototypes, and what each declares in C (Borland: no aliases).
TEST_F(wrappers_test, prototype_lines_declared_in_c) {
  struct {
    const char* line;
    bool numbered, result_parameter;
    const char* declared;  // empty: not a prototype
  } cases[] = {
      {"void f();", false, false, ""},  // 9 characters
      {"void tick();", false, false, "void     _stdcall tick();\n"},
      {"M<double> f(M<double> a, M<double> b);", true, true,
       "void     _stdcall f_2_1(void* a, void* b, void** retvar);\n"},
      {"int count(M<double> x, double t);", false, false, "int      _stdcall count(void* x, m_type t);\n"},
      {"void put(char *s);", false, false, ""},
      {"M<double> operator +(M<double> a);", false, false, ""},
      {"M<double> g(M<double> a)", false, false, ""},
  };
  ini.compiler = CC_BORLAND;
  for (auto& c : cases) {
    std::filesystem::remove("d.c");
    {
      declarations_t d("d", ini.compiler);
      d.open(LANG_C);
      EXPECT_EQ(d.declare_all("d.dll", c.line, c.numbered, c.result_parameter), *c.declared != 0)
          << c.line;
    }
    EXPECT_EQ(read_text("d.c"), c.declared) << c.line;
  }
}

TEST_F(wrappers_test, ada_declares_no_function_of_more_than_nine_parameters) {
  {
    declarations_t d("d", CC_GNU);
    d.open(LANG_ADA);
    d.declare_all("d.so", "void ten(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j);",
                  false, false);
    d.declare_all("d.so", "void nine(int a, int b, int c, int d, int e, int f, int g, int h, int i);",
                  false, false);
  }
  std::string text = read_text("d.ads");
  EXPECT_EQ(text.substr(0, 1), "\n");
  EXPECT_NE(text.find("procedure nine("), std::string::npos);
  EXPECT_EQ(text.find("ten"), std::string::npos);
}

}  // namespace
