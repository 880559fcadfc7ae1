// Main and target glue: every mode as golden text, the glue name and the fatal cases.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "project/Glue.h"
#include "project_fixture.h"
#include "support/fatal_capture.h"
#include "symbols/SYMBOL.h"

namespace {

// One glue run: golden file name, project mode, main function name, whether it is a script, its
// input and output counts, and whether two globals are added.
struct glue_case {
  const char* golden;
  int mode;
  const char* name;
  bool script;
  int n_in, n_out;
  bool globals;
};

// Fixture holding a project table, the project items p that add_main fills and write_glue reads,
// and ini settings that gnu_unix_config loads afresh in each SetUp.
struct glue_test : scratch_dir_test {
  symbol_type table;
  project_items_t p;
  Ini ini;
  void SetUp() override {
    scratch_dir_test::SetUp();
    ini = gnu_unix_config("zorvex.ini");
  }

  int add_main(const char* name, int type, int n_in, int n_out) {
    return add_main(table, name, type, n_in, n_out);
  }
  // Registers name as a called symbol with the given type and counts, and sets p.name and p.root
  // for it. It returns the entry index that is later passed to entry_info.
  int add_main(symbol_type& t, const char* name, int type, int n_in, int n_out) {
    symbol_info r;
    r.type_code = type;
    r.n_in = n_in;
    r.n_out = n_out;
    p.name = name;
    p.root = "/opt/zorvex/";
    return t.add(name, SYM_CALLED, r);
  }
};

TEST_F(glue_test, glue_of_every_mode_matches_golden_text) {
  const glue_case cases[] = {
      {"glue_program.txt", MODE_PROGRAM, "prog", false, 0, 0, true},
      {"glue_program_script.txt", MODE_PROGRAM, "scr", true, 0, 0, false},
      {"glue_program_main.txt", MODE_PROGRAM, "main", false, 0, 1, false},
      {"glue_mexhelp.txt", MODE_MEXHELP, "solve", false, 2, 2, true},
      {"glue_mexhelp_one_out.txt", MODE_MEXHELP, "one", false, 0, 1, false},
      {"glue_mex.txt", MODE_MEX, "mexfun", false, 2, 1, false},
      {"glue_xmath.txt", MODE_XMATH, "xfun", false, 1, 2, false},
      {"glue_idl.txt", MODE_IDL, "ifun", false, 2, 1, false},
  };
  for (const glue_case& c : cases) {
    // A fresh table for each case keeps one case's globals and main out of the next.
    symbol_type t;
    int type = c.script ? datatypes.script_type() : datatypes.function_type();
    int e = add_main(t, c.name, type, c.n_in, c.n_out);
    if (c.globals) {
      symbol_info g;
      g.type_code = 0;
      t.add("counter", SYM_GLOBAL, g);
      t.add("shared", SYM_SHARED_GLOBAL, g);
    }
    p.mode = c.mode;
    ASSERT_TRUE(write_glue(p, ini, t)) << c.golden;
    // The glue source is the glue name plus .cxx, so prog is read from g_prog.cxx.
    std::string source = glue_name(c.name) + ".cxx";
    expect_golden(c.golden, read_text(source));
    // The glue is compiled and linked like a function unit.
    EXPECT_EQ(t.entry_info(e).type_code, datatypes.function_type()) << c.golden;
  }
}

TEST_F(glue_test, glue_name_is_cut_to_eight_characters) {
  struct {
    const char* project;
    const char* glue;
  } cases[] = {{"f", "g_f"}, {"abcdef", "g_abcdef"}, {"longfunctionname", "g_longfu"}};
  for (auto& c : cases) EXPECT_EQ(glue_name(c.project), c.glue);
}

TEST_F(glue_test, console_main_with_inputs_is_fatal_unless_make) {
  add_main("needsarg", datatypes.function_type(), 1, 0);
  EXPECT_EQ(fatal_message(expect_fatal([&] { write_glue(p, ini, table); })),
            "function 'needsarg' accepts input arguments and can not be used as main.");
  // With make set, the same main is refused without a fatal: write_glue returns false and
  // g_needsa.cxx is not created.
  p.make = 1;
  EXPECT_FALSE(write_glue(p, ini, table));
  EXPECT_FALSE(std::filesystem::exists("g_needsa.cxx"));
}

TEST_F(glue_test, idl_main_with_two_outputs_is_fatal_and_leaves_an_empty_glue) {
  add_main("twoout", datatypes.function_type(), 1, 2);
  p.mode = MODE_IDL;
  EXPECT_EQ(fatal_message(expect_fatal([&] { write_glue(p, ini, table); })),
            "IDL compiled modules must have exactly one output argument.");
  // The fatal leaves g_twoout.cxx in place with no content.
  ASSERT_TRUE(std::filesystem::exists("g_twoout.cxx"));
  EXPECT_EQ(std::filesystem::file_size("g_twoout.cxx"), 0u);
}

// mat2cpp with the main flag runs no walk, so the main is not in the project table.
TEST_F(glue_test, main_missing_from_the_project_table_is_fatal) {
  // Only the name is set, and the empty table has no entry for it, so the lookup fails with the
  // table's range message.
  p.name = "absent";
  EXPECT_EQ(fatal_message(expect_fatal([&] { write_glue(p, ini, table); })),
            "symbol_type: index out of range");
}

}  // namespace
