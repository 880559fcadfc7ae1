// Reserved-word file: sections, replacement pairs, comments, records and the shipped file.
#include <string>

#include <gtest/gtest.h>

#include "project/Reserved.h"
#include "project_fixture.h"
#include "support/fatal_capture.h"
#include "symbols/SYMBOL.h"

namespace {

struct reserved_test : scratch_dir_test {
  symbol_type table;
  void load(const std::string& text) {
    write_text("zorvex.rsv", text);
    load_reserved(table, "zorvex.rsv");
  }
};

TEST_F(reserved_test, sections_give_kinds_records_and_replacement_pairs) {
  load("3.00\n"
       "% comment lines and empty lines may stand anywhere after the version\n"
       "[reserved functions]\n"
       "\n"
       "zeros function 2 1 0 0 0 0 0\n"
       "fprintf function 1 1 1 0 0 0 0\n"
       "size double\n"
       "[reserved vars]\n"
       "% between the pairs of [replace] a comment must not shift the pairing\n"
       "i_o unknown 0 0 0 0 0 0 0\n"
       "[replace]\n"
       "N double\n"
       "% here\n"
       "ten double\n"
       "M double\n"
       "twelve double\n");
  int zeros = table.lookup("zeros", SYM_RESERVED_FUNCTION);
  ASSERT_GE(zeros, 0);
  EXPECT_EQ(table.entry_info(zeros).type_code, datatypes.function_type());
  EXPECT_EQ(table.entry_info(zeros).n_in, 2);
  EXPECT_EQ(table.entry_info(zeros).n_out, 1);
  EXPECT_EQ(table.entry_info(table.lookup("fprintf", SYM_RESERVED_FUNCTION)).has_varargin, 1);
  // Only a name and a type: the counts are zero, the type is looked up.
  int size = table.lookup("size", SYM_RESERVED_FUNCTION);
  ASSERT_GE(size, 0);
  EXPECT_EQ(table.entry_info(size).type_code, 0);
  EXPECT_EQ(table.entry_info(size).n_in, 0);
  EXPECT_EQ(table.entry_kind(table.lookup("i_o", SYM_ANY)), SYM_RESERVED_VAR);
  EXPECT_EQ(table.lookup("%", SYM_ANY), -1);
  // Each replacement name is followed directly by its text.
  for (auto pair : {std::make_pair("N", "ten"), std::make_pair("M", "twelve")}) {
    int from = table.lookup(pair.first, SYM_DEFINE_FROM);
    ASSERT_GE(from, 0) << pair.first;
    EXPECT_STREQ(table.entry_name(from + 1), pair.second);
    EXPECT_EQ(table.entry_kind(from + 1), SYM_DEFINE_TO);
  }
}

TEST_F(reserved_test, headers_without_entries_are_a_valid_file) {
  load("3.00\n[reserved functions]\n[reserved vars]\n[replace]\n");
  EXPECT_EQ(table.last_entry(), -1);
}

TEST_F(reserved_test, wrong_version_and_missing_or_misplaced_headers_are_fatal) {
  struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"2.00\n[reserved functions]\n[reserved vars]\n[replace]\n", "Wrong version of zorvex.rsv"},
      {"3.00\n[reserved vars]\n[reserved functions]\n[replace]\n", "Could not read zorvex.rsv"},
      {"3.00\n[reserved functions]\nsin function 1 1 0 0 0 0 0\n[replace]\n",
       "Could not read zorvex.rsv"},
      {"3.00\n[reserved functions]\n[reserved vars]\n", "Could not read zorvex.rsv"},
  };
  for (auto& c : cases) {
    symbol_type t;
    write_text("zorvex.rsv", c.text);
    EXPECT_EQ(fatal_message(expect_fatal([&] { load_reserved(t, "zorvex.rsv"); })), c.message)
        << c.text;
  }
  EXPECT_EQ(fatal_message(expect_fatal([&] { load_reserved(table, "absent.rsv"); })),
            "could not read absent.rsv");
}

// Every identifier that the translator keeps or writes itself must be reserved, or the
// project would look for an M-file of that name.
TEST_F(reserved_test, shipped_file_reserves_every_name_the_translator_writes) {
  load_reserved(table, ZV_SOURCE_DIR "/data/zorvex.rsv");
  const char* const names[] = {
      "if", "while", "for", "else", "otherwise", "break", "continue", "par_sync", "call",
      "whos", "cd", "clear", "hold", "type", "delete", "deleteM", "axis", "clf", "cla",
      "pause", "pauseM", "echo", "load", "save", "format", "grid", "more", "warning",
      "subplot", "c_p", "colon", "ctranspose", "transpose", "mpower", "power", "rdivide",
      "mldivide", "ldivide", "times", "plus", "minus", ".size", "BR", "CL", "i_o", "ramp",
      "istrue", "forsize", "forelem", ".r", "mswitch", "beginmswitch", "endmswitch", "goto",
      "return_from_", "system", "feval", "funfcn", "FUN", "nop_M", "saveascii", "loadascii",
      "savev7", "savez", "saveasciiz",
      "semi", "mcase", "cells", ".br"};
  for (const char* n : names)
    EXPECT_GE(table.lookup(n, SYM_RESERVED_FUNCTION | SYM_RESERVED_VAR), 0) << n;
  // Keywords and markers stand without parentheses, so they must not be functions
  // (a function name without "(" is written as a call).
  for (const char* n : {"if", "else", "break", "otherwise", "c_p", "i_o", "nop_M", "semi"})
    EXPECT_EQ(table.lookup(n, SYM_RESERVED_FUNCTION), -1) << n;
}

// A user's abs.m or std.m replaces the library's function, also one that the
// "[replace]" section renames (std -> std_); operators the translation writes
// stay the library's, and so do the command line's defines.
TEST_F(reserved_test, user_m_files_shadow_library_functions) {
  table.add("sum", SYM_DEFINE_FROM, symbol_info(), true);
  table.add("total", SYM_DEFINE_TO, symbol_info(), true);
  int first = table.last_entry() + 1;
  load_reserved(table, ZV_SOURCE_DIR "/data/zorvex.rsv");
  for (const char* m : {"abs.m", "std.m", "plus.m", "sum.m"}) write_text(m, "function y = f(x)\n");
  mpath_t path;
  path.add("");
  shadow_reserved(table, path, first);
  EXPECT_EQ(table.lookup("abs", SYM_ANY), -1);
  EXPECT_GE(table.lookup("abs", SYM_SHADOWED), 0);
  EXPECT_EQ(table.lookup("std", SYM_ANY | SYM_DEFINE_FROM), -1);
  EXPECT_GE(table.lookup("std", SYM_SHADOWED), 0);
  EXPECT_GE(table.lookup("std_", SYM_RESERVED_FUNCTION), 0);
  EXPECT_GE(table.lookup("plus", SYM_RESERVED_FUNCTION), 0);
  EXPECT_GE(table.lookup("sum", SYM_DEFINE_FROM), 0);
  EXPECT_EQ(table.lookup("sum", SYM_RESERVED_FUNCTION), -1);
  EXPECT_GE(table.lookup("sin", SYM_RESERVED_FUNCTION), 0);
}

// A misspelt type name or a short record would leave the entry without a type or
// with zero counts; feval and nargin dispatch rely on both.
TEST_F(reserved_test, shipped_entries_have_valid_types_and_function_records) {
  load_reserved(table, ZV_SOURCE_DIR "/data/zorvex.rsv");
  int functions = 0;
  for (int e = 0; e <= table.last_entry(); e++) {
    const symbol_info& r = table.entry_info(e);
    EXPECT_GE(r.type_code, 0) << table.entry_name(e);
    if (table.entry_kind(e) != SYM_RESERVED_FUNCTION) continue;
    functions++;
    EXPECT_EQ(r.type_code, datatypes.function_type()) << table.entry_name(e);
    // clc and beep take nothing and give nothing; tic's timer id and the key
    // of waitforbuttonpress are taken by assignment only, so that their
    // statements show nothing.
    std::string name = table.entry_name(e);
    EXPECT_TRUE(r.n_in > 0 || r.n_out > 0 || name == "clc" || name == "tic" || name == "beep" ||
                name == "waitforbuttonpress")
        << name;
  }
  EXPECT_GT(functions, 50);
  const char* const builtins[] = {"disp", "fprintf", "sprintf", "zeros", "ones", "size",
                                  "numel", "length", "sum", "max", "min", "abs", "sqrt", "mod",
                                  "floor", "error", "num2str", "isempty", "pi", "eps", "Inf",
                                  "NaN", "true", "false"};
  for (const char* n : builtins) EXPECT_GE(table.lookup(n, SYM_RESERVED_FUNCTION), 0) << n;
  int size = table.lookup("size", SYM_RESERVED_FUNCTION);
  EXPECT_EQ(table.entry_info(size).n_out, 2);
  EXPECT_EQ(table.entry_info(table.lookup("fprintf", SYM_RESERVED_FUNCTION)).has_varargin, 1);
}

}  // namespace
