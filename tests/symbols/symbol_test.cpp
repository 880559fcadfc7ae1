// Symbol table: sorted index, kind groups, structure parents, sections, merging, type files.
#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fatal_capture.h"
#include "symbols/SYMBOL.h"
#include "type_files.h"

namespace {

// Exercises symbol_type: adding names into a sorted index, lookup by name and kind mask, the kind
// groups that decide whether a repeated name makes a new entry, walking entries of one kind,
// reading sections and type files, and merging tables under three modes. symbol_fixture loads the
// shipped data types first, because function_type(), unknown_type() and the type names in text
// records depend on the global datatypes table. Entry numbers are insertion indices, and sorted(p)
// maps a position in name order back to one. Fatal paths are checked through expect_fatal and the
// message it captures.
symbol_info typed(int code) {
  symbol_info r;
  r.type_code = code;
  return r;
}

struct symbol_fixture : ::testing::Test {
  symbol_type t;
  void SetUp() override { load_shipped_types(); }
  // always is passed on so a test can force a new entry even when the name already exists in the
  // same kind group.
  int add(const char* name, int kind, int code = 0, bool always = false) {
    return t.add(name, kind, typed(code), always);
  }
  // Names in sorted-index order, blank separated.
  std::string order() {
    std::string s;
    for (int p = 0; p <= t.last_entry(); p++) s += std::string(p ? " " : "") + t.entry_name(t.sorted(p));
    return s;
  }
};

TEST_F(symbol_fixture, empty_table_finds_nothing) {
  // search gives a position in name order (0 when empty), while first_match and lookup give -1
  // when nothing matches.
  EXPECT_EQ(t.search("x"), 0);
  EXPECT_EQ(t.first_match("x"), -1);
  EXPECT_EQ(t.lookup("x", SYM_ANY), -1);
  // Index -1 yields kind 0 instead of failing, so a failed lookup can be passed on directly.
  EXPECT_EQ(t.entry_kind(-1), 0);
  int cursor = -1;
  // A cursor of -1 starts the walk, and it stays -1 when no entry has the kind.
  t.next_of_kind(SYM_ANY, cursor);
  EXPECT_EQ(cursor, -1);
  // entry_name checks its index; in an empty table even 0 is out of range.
  EXPECT_EQ(fatal_message(expect_fatal([&] { t.entry_name(0); })),
            "symbol_type: index out of range");
}

// One entry per name and kind group: variables, functions, and each other kind on its own.
TEST_F(symbol_fixture, duplicate_detection_by_kind_group) {
  // same tells whether the second add returns the first entry's index: input, local and global
  // share the variable group, called and function share the function group, and feval and reserved
  // functions each stand alone. With always set, even the same kind gets a new entry.
  struct { int first, second; bool always; bool same; } cases[] = {
      {SYM_INPUT, SYM_LOCAL, false, true},
      {SYM_LOCAL, SYM_GLOBAL, false, true},
      {SYM_CALLED, SYM_FUNCTION, false, true},
      {SYM_LOCAL, SYM_CALLED, false, false},
      {SYM_FUNCTION, SYM_FEVAL, false, false},
      {SYM_RESERVED_FUNCTION, SYM_CALLED, false, false},
      {SYM_LOCAL, SYM_LOCAL, true, false}};
  for (auto& c : cases) {
    symbol_type fresh;
    int a = fresh.add("x", c.first, typed(0));
    int b = fresh.add("x", c.second, typed(1), c.always);
    EXPECT_EQ(a == b, c.same) << c.first << " then " << c.second;
    EXPECT_EQ(fresh.entry_kind(a), c.first);  // an existing entry is left as it was
    // The second add's record, type 1, is not written over the existing entry.
    EXPECT_EQ(fresh.entry_info(a).type_code, 0);
  }
}

TEST_F(symbol_fixture, variable_and_function_of_one_name) {
  int v = add("x", SYM_LOCAL);
  // Variables and functions are different groups, so x gets a second entry with its own index.
  int f = add("x", SYM_CALLED, datatypes.function_type());
  EXPECT_EQ(t.lookup("x", SYM_ANY_VARIABLE), v);
  EXPECT_EQ(t.lookup("x", SYM_ANY_FUNCTION), f);
  // the second entry is placed before the equal name at which the search stopped
  EXPECT_EQ(t.first_match("x"), 0);
  EXPECT_EQ(t.sorted(0), f);
  // With SYM_ANY the first entry in name order wins, which is the function at position 0.
  EXPECT_EQ(t.lookup("x", SYM_ANY), f);
  const int masks[3] = {SYM_ANY_FUNCTION, SYM_INPUT, SYM_ANY_VARIABLE};
  int r[3];
  // Answers several masks in one call, writing -1 for a mask with no match.
  t.lookup_kinds("x", masks, 3, r);
  EXPECT_EQ(r[0], f);
  EXPECT_EQ(r[1], -1);
  EXPECT_EQ(r[2], v);
  // An empty name, or one starting with a newline, finds nothing here, while add asserts on such
  // names.
  EXPECT_EQ(t.lookup("", SYM_ANY), -1);
  EXPECT_EQ(t.lookup("\nx", SYM_ANY), -1);
}

TEST_F(symbol_fixture, two_entries_in_one_kind_group_are_a_consistency_error) {
  add("x", SYM_LOCAL);
  // always forces a second variable entry named x, so a lookup by variable mask finds two and ends
  // in a fatal error.
  add("x", SYM_GLOBAL, 0, true);
  EXPECT_EQ(fatal_message(expect_fatal([&] { t.lookup("x", SYM_ANY_VARIABLE); })),
            "symbol_type: internal consistency error for x");
  EXPECT_EQ(t.lookup("x", SYM_ANY), t.sorted(0));  // SYM_ANY keeps the first in name order
}

TEST_F(symbol_fixture, bad_names_are_program_errors) {
  // add asserts on the empty name, a leading newline and a leading 0xff byte.
  const char* names[] = {"", "\nx", "\xffx"};
  for (const char* n : names)
    EXPECT_NE(expect_fatal([&] { add(n, SYM_LOCAL); }).find("Assertion failed"), std::string::npos);
}

// Growth comes in steps of 1024; the 1025th entry moves every array.
TEST_F(symbol_fixture, many_names_in_random_order_stay_sorted_and_findable) {
  std::vector<std::string> names;
  // Because 3001 is prime and 7919 is not a multiple of it, the 3000 names are distinct and all
  // below v3001; for example, i=1 gives v1917.
  for (int i = 0; i < 3000; i++) names.push_back("v" + std::to_string(i * 7919 % 3001));
  // A fixed seed keeps the insertion order the same on every run.
  std::shuffle(names.begin(), names.end(), std::mt19937(42));
  for (std::size_t i = 0; i < names.size(); i++) {
    // Each add returns its insertion index, wherever the name lands in name order.
    EXPECT_EQ(add(names[i].c_str(), SYM_LOCAL), (int)i);
    // Right after the 1025th add, every earlier name is looked up again, so a fault in moving the
    // arrays on growth shows at once.
    if (i == 1024) {
      for (std::size_t j = 0; j <= i; j++) ASSERT_EQ(t.lookup(names[j].c_str(), SYM_LOCAL), (int)j);
    }
  }
  for (std::size_t i = 0; i < names.size(); i++)
    ASSERT_EQ(t.lookup(names[i].c_str(), SYM_ANY), (int)i);
  // Strictly increasing names in sorted order also prove there are no duplicates.
  for (int p = 1; p <= t.last_entry(); p++)
    ASSERT_LT(std::strcmp(t.entry_name(t.sorted(p - 1)), t.entry_name(t.sorted(p))), 0);
  EXPECT_EQ(t.lookup("v3001", SYM_ANY), -1);
  // '~' sorts after every 'v' name in byte order, so search returns 3000, one past the last
  // position.
  EXPECT_EQ(t.search("~"), 3000);
}

TEST_F(symbol_fixture, next_of_kind_walks_in_insertion_order) {
  add("z", SYM_CALLED);
  add("a", SYM_LOCAL);
  add("m", SYM_FEVAL);
  add("b", SYM_FUNCTION);
  std::string walked;
  // The walk starts at -1 and ends when the cursor turns negative; the result "zb" shows insertion
  // order and that the feval entry m is not in SYM_ANY_FUNCTION.
  for (int c = -1;;) {
    t.next_of_kind(SYM_ANY_FUNCTION, c);
    if (c < 0) break;
    walked += t.entry_name(c);
  }
  EXPECT_EQ(walked, "zb");
}

TEST_F(symbol_fixture, name_suffix) {
  add("sum", SYM_RESERVED_FUNCTION);
  add("sum", SYM_LOCAL);
  add("f", SYM_CALLED);
  add("disp", SYM_RESERVED_FUNCTION);
  add("x", SYM_LOCAL);
  add("g", SYM_FUNCTION);
  add("g", SYM_INPUT);
  // bare matters only for calls: f and disp get "()" unless bare, sum gets "_" either way because
  // a local shares its name, and g, x and unknown get nothing.
  struct { const char* name; bool bare; const char* suffix; } cases[] = {
      {"sum", true, "_"}, {"sum", false, "_"}, {"f", false, "()"}, {"f", true, ""},
      {"disp", false, "()"}, {"disp", true, ""}, {"x", false, ""}, {"g", false, ""},
      {"unknown", false, ""}};
  for (auto& c : cases) EXPECT_STREQ(t.name_suffix(c.name, c.bare), c.suffix) << c.name;
}

TEST(symbol_record, text_form_round_trip_and_short_lines) {
  load_shipped_types();
  symbol_info r{64, 2, 3, 1, 0, 1, 0, 1};
  // The text form is a leading blank, the type name, then the remaining seven fields in order.
  EXPECT_EQ(info_text(r), " cell_of_double 2 3 1 0 1 0 1");
  // info_text starts with a blank, so parsing starts one character in.
  symbol_info back = info_parse(info_text(r).c_str() + 1);
  EXPECT_EQ(info_text(back), info_text(r));
  // A line with too few numbers keeps its type but stores neither number, leaving n_in and n_out
  // at 0.
  symbol_info short_line = info_parse("float 1 2");
  EXPECT_EQ(short_line.type_code, 1);
  EXPECT_EQ(short_line.n_in, 0);
  EXPECT_EQ(short_line.n_out, 0);
  // An unknown type name gives -1, yet all seven numbers are still read, the last into
  // uses_nargout_call.
  symbol_info bad_type = info_parse("complex 1 2 3 4 5 6 7");
  EXPECT_EQ(bad_type.type_code, -1);
  EXPECT_EQ(bad_type.uses_nargout_call, 7);
}

TEST_F(symbol_fixture, read_section_pairs_replace_lines_and_stops_at_next_header) {
  // A CRLF after the header is accepted; with pairing on, each first line becomes SYM_DEFINE_FROM
  // and each second SYM_DEFINE_TO.
  std::istringstream in(
      "[replace]\r\nold1 double\nnew1 double\nold2 double\nnew2 double\n[next]\nq double\n");
  // Returns 0 once the section is read and another header is reached.
  EXPECT_EQ(t.read_section(in, "[replace]", SYM_DEFINE_FROM, true), 0);
  ASSERT_EQ(t.last_entry(), 3);
  const char* names[] = {"old1", "new1", "old2", "new2"};
  for (int e = 0; e < 4; e++) {
    EXPECT_STREQ(t.entry_name(e), names[e]);
    EXPECT_EQ(t.entry_kind(e), e % 2 ? SYM_DEFINE_TO : SYM_DEFINE_FROM);
  }
  EXPECT_EQ(t.read_section(in, "[other]", SYM_LOCAL, false), 1);  // consumes "[next]"
  EXPECT_EQ(t.read_section(in, "[none]", SYM_LOCAL, false), 1);   // end of input
}

TEST_F(symbol_fixture, read_section_stores_records_and_skips_lines_without_one) {
  // f already exists with type 0; the section's record is written over it.
  int f = add("f", SYM_CALLED, 0);
  std::istringstream in("[called]\nf function 2 1 0 0 1 0 0\nlonely\n\ng cell_of_float\n");
  // A line with a name but no record is warned about on stdout and skipped, as is the empty line.
  testing::internal::CaptureStdout();
  EXPECT_EQ(t.read_section(in, "[called]", SYM_CALLED, false), 0);
  std::string warnings = testing::internal::GetCapturedStdout();
  EXPECT_NE(warnings.find("'lonely'"), std::string::npos) << warnings;
  EXPECT_EQ(t.last_entry(), 1);
  EXPECT_EQ(t.entry_info(f).type_code, datatypes.function_type());  // over the existing record
  EXPECT_EQ(t.entry_info(f).n_in, 2);
  EXPECT_EQ(t.entry_info(f).uses_feval, 1);
  EXPECT_EQ(t.lookup("lonely", SYM_ANY), -1);
  // g is new, so it is added with the section's kind and its cell_of_float type.
  EXPECT_EQ(t.entry_info(t.lookup("g", SYM_CALLED)).type_code, 1 + CELL_BIT);
}

struct merge_fixture : symbol_fixture {
  symbol_type src;
  void SetUp() override {
    symbol_fixture::SetUp();
    const int kinds[] = {SYM_RESERVED_VAR, SYM_LOCAL, SYM_DECLARED, SYM_GLOBAL, SYM_SHARED_GLOBAL,
                         SYM_INPUT, SYM_OUTPUT | SYM_LOCAL, SYM_RESULT, SYM_CALLED, SYM_FUNCTION,
                         SYM_FEVAL, SYM_RESERVED_FUNCTION, SYM_DEFINE_FROM, SYM_DEFINE_TO};
    // Each name is "k" plus the kind's number, with type 1, so tests find an entry by rebuilding
    // the name.
    for (int k : kinds) src.add(("k" + std::to_string(k)).c_str(), k, typed(1));
  }
};

TEST_F(merge_fixture, modes_map_kinds) {
  // mode 0 keeps kinds; mode 1 declares variables, shares globals and drops feval and reserved
  // variables; mode 2 keeps reserved and define kinds, turns called into function and drops the
  // rest. Expected 0 means no copy, as lookup gives -1 and entry_kind(-1) is 0.
  struct { int mode, source, expected; } cases[] = {
      {0, SYM_INPUT, SYM_INPUT}, {0, SYM_FEVAL, SYM_FEVAL}, {0, SYM_DEFINE_TO, SYM_DEFINE_TO},
      {1, SYM_LOCAL, SYM_DECLARED}, {1, SYM_INPUT, SYM_DECLARED},
      {1, SYM_OUTPUT | SYM_LOCAL, SYM_DECLARED}, {1, SYM_RESULT, SYM_DECLARED},
      {1, SYM_GLOBAL, SYM_SHARED_GLOBAL}, {1, SYM_SHARED_GLOBAL, SYM_SHARED_GLOBAL},
      {1, SYM_CALLED, SYM_CALLED}, {1, SYM_FUNCTION, SYM_FUNCTION}, {1, SYM_FEVAL, 0},
      {1, SYM_RESERVED_VAR, 0}, {2, SYM_RESERVED_VAR, SYM_RESERVED_VAR},
      {2, SYM_RESERVED_FUNCTION, SYM_RESERVED_FUNCTION}, {2, SYM_DEFINE_FROM, SYM_DEFINE_FROM},
      {2, SYM_CALLED, SYM_FUNCTION}, {2, SYM_LOCAL, 0}, {2, SYM_FEVAL, 0}};
  for (auto& c : cases) {
    symbol_type dest;
    dest.merge(src, c.mode);
    // Mask ~0 accepts any kind bits, including SYM_OUTPUT | SYM_LOCAL.
    EXPECT_EQ(dest.entry_kind(dest.lookup(("k" + std::to_string(c.source)).c_str(), ~0)),
              c.expected) << "mode " << c.mode << " kind " << c.source;
  }
}

TEST_F(merge_fixture, function_records_replace_unless_unknown) {
  add("k256", SYM_CALLED, TYPE_UNSET);
  add("k512", SYM_FUNCTION, datatypes.function_type());
  t.entry_info(t.lookup("k512", SYM_FUNCTION)).n_in = 9;
  // An unset record is replaced by the source's, but a source record of unknown type leaves the
  // existing one, here with n_in 9.
  src.entry_info(src.lookup("k512", SYM_FUNCTION)).type_code = datatypes.unknown_type();
  t.merge(src, 1);
  EXPECT_EQ(t.entry_info(t.lookup("k256", SYM_CALLED)).type_code, 1);  // replaced
  EXPECT_EQ(t.entry_info(t.lookup("k512", SYM_FUNCTION)).n_in, 9);     // kept
}

TEST_F(merge_fixture, copy_keeps_existing_records_and_project_merge_always_adds) {
  add("k2", SYM_LOCAL, 0);
  // Mode 0 leaves the existing entry's type 0 rather than taking the source's 1, and adds it only
  // once, so the counts match src.
  t.merge(src, 0);
  EXPECT_EQ(t.entry_info(t.lookup("k2", SYM_ANY_VARIABLE)).type_code, 0);
  EXPECT_EQ(t.last_entry(), src.last_entry());
  symbol_type unit;
  unit.merge(src, 2);
  unit.merge(src, 2);
  // Mode 2 copies six of the fourteen kinds and adds them again on the second merge: twelve
  // entries, last index 11.
  EXPECT_EQ(unit.last_entry(), 2 * 6 - 1);
}

TEST_F(symbol_fixture, save_and_load_types_round_trip) {
  add("x", SYM_LOCAL, 64);
  add("g", SYM_GLOBAL, 129);
  add("f", SYM_CALLED, datatypes.function_type());
  add("s", SYM_DECLARED, 1);
  add("arg", SYM_INPUT, 0);
  std::string path = ::testing::TempDir() + "unit.sym";
  // Only x, g and s are written, each as name, kind number and type code; the called function and
  // the input are left out, as the expected text shows.
  t.save_types(path.c_str(), 30);
  std::ifstream f(path);
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "x 2 64\ng 8 129\ns 4 1\n");
  symbol_type back;
  // Loading restores the three entries with their kinds, so a lookup by each kind finds them.
  back.load_types(path.c_str());
  EXPECT_EQ(back.last_entry(), 2);
  EXPECT_EQ(back.entry_info(back.lookup("x", SYM_LOCAL)).type_code, 64);
  EXPECT_EQ(back.entry_info(back.lookup("g", SYM_GLOBAL)).type_code, 129);
  EXPECT_EQ(back.entry_info(back.lookup("s", SYM_DECLARED)).type_code, 1);
  // A path inside a directory that does not exist makes both load and save fatal, with the path in
  // the message.
  std::string missing = ::testing::TempDir() + "none/unit.sym";
  EXPECT_EQ(fatal_message(expect_fatal([&] { back.load_types(missing.c_str()); })),
            "could not read " + missing);
  EXPECT_EQ(fatal_message(expect_fatal([&] { t.save_types(missing.c_str(), 30); })),
            "could not write " + missing);
}

TEST(cpp_name, renames_names_that_cpp_reserves) {
  struct { const char* m; const char* cpp; } cases[] = {
      {"x", "x"}, {"new", "new_"}, {"class", "class_"}, {"default", "default_"},
      {"delete", "delete_"}, {"and", "and_"}, {"or", "or_"}, {"not", "not_"}, {"xor", "xor_"},
      {"bitand", "bitand_"}, {"bitor", "bitor_"}, {"compl", "compl_"}, {"and_eq", "and_eq_"},
      {"xor_eq", "xor_eq_"}, {"not_eq", "not_eq_"}, {"main", "main_"}, {"alignas", "alignas_"},
      {"wchar_t", "wchar_t_"}, {"int", "int_"}, {"this", "this_"}, {"Main", "Main"},
      {"new_", "new_"}, {"newer", "newer"}, {"s.new.x", "s.new_.x"}, {"class.a", "class_.a"},
      {"M", "M_"}, {"Mat", "Mat_"}, {"Cell", "Cell_"}, {"Mr", "Mr_"}, {"MM", "MM"},
      // Macros of the C headers would replace the name; a file name's "-" is no
      // identifier's character.
      {"NULL", "NULL_"}, {"EOF", "EOF_"}, {"errno", "errno_"}, {"stdout", "stdout_"},
      {"s.NULL", "s.NULL_"}, {"time", "time"}, {"a-b-2", "a_b_2"},
      // Runtime names that the translation writes into a function's body.
      {"SD", "SD_"}, {"argname", "argname_"}, {"old_nargin", "old_nargin_"}};
  // An underscore is added to C++ keywords and alternative tokens, main, runtime type and body
  // names, and C macros; each dotted part is handled alone, '-' becomes '_', and case matters, so
  // Main and MM stay.
  for (auto& c : cases) EXPECT_EQ(cpp_name(c.m), c.cpp) << c.m;
}

// A user's function lives at global scope beside the C library and the runtime;
// its files must not hide a system header in the current directory.
TEST(cpp_function_name, avoids_global_names_headers_and_shadowed_library_functions) {
  symbol_type table;
  table.add("abs", SYM_SHADOWED, symbol_info());
  table.add("union", SYM_SHADOWED, symbol_info());
  struct { const char* m; const char* file; const char* function; } cases[] = {
      {"twice", "twice", "twice"},       {"main", "main", "main_"},
      {"new", "new", "new_"},            {"exit", "exit_m", "exit_m"},
      {"printf", "printf_m", "printf_m"}, {"malloc", "malloc_m", "malloc_m"},
      {"time", "time_m", "time_m"},      {"math", "math_m", "math_m"},
      {"zorlib", "zorlib_m", "zorlib_m"}, {"NULL", "NULL_m", "NULL_m"},
      {"abs", "abs_m", "abs_m"},         {"union", "union_m", "union_m"},
      {"nargin", "nargin", "nargin"},    {"nargout", "nargout", "nargout"},
      {"probabilistic-choice-2", "probabilistic_choice_2", "probabilistic_choice_2"}};
  // Shadowed names, C library functions, headers and the runtime's name get _m in both file and
  // function name; main and new keep their file name and only the function name takes '_'.
  for (auto& c : cases) {
    EXPECT_EQ(cpp_file_name(table, c.m), c.file) << c.m;
    EXPECT_EQ(cpp_function_name(table, c.m), c.function) << c.m;
  }
}

}  // namespace
