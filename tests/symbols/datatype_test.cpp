// Data type table: reading zorvex.dt, type names and their C++ spellings.
#include <string>

#include <gtest/gtest.h>

#include "support/fatal_capture.h"
#include "symbols/Datatype.h"
#include "type_files.h"

namespace {

// The first line holds the version, and each later line holds a type name with an optional
// comment. The codes 2, 3 and 4 go to struct, func1M and function; script is absent.
const char* const sample = "3.00\ndouble real matrix\nfloat single\nstruct *\nfunc1M f *\nfunction\n";

struct datatype_fixture : ::testing::Test {
  datatype_t t;
  void load(const std::string& text) { t.load(write_scratch("types.dt", text).c_str()); }
};

TEST_F(datatype_fixture, find_accepts_name_number_m_prefix_cell_and_scalar_forms) {
  load(sample);
  // The name, the decimal index and the "m" prefix are all accepted. cell_of_ adds 64 and
  // scalar_of_ adds 128. Matching is case-sensitive, cell_of_ requires a name, 5 lies past the
  // table, and trailing characters are rejected.
  struct { const char* text; int code; } cases[] = {
      {"double", 0}, {"0", 0}, {"mdouble", 0}, {"float", 1}, {"1", 1}, {"mfloat", 1},
      {"cell_of_double", 64}, {"scalar_of_double", 128}, {"scalar_of_float", 129},
      {"cell_of_func1M", 3 + 64}, {"function", 4}, {"Double", -1}, {"m0", -1},
      {"cell_of_0", -1}, {"5", -1}, {"", -1}, {"doublex", -1}};
  for (auto& c : cases) EXPECT_EQ(t.find(c.text), c.code) << c.text;
}

TEST_F(datatype_fixture, cpp_spellings_of_type_codes) {
  load(sample);
  // Types before func1M are wrapped in M<>, cells nest another M<>, and scalars are bare.
  // References are Mr<> except for cells, which are references to the nested form even when the
  // declared form is verbatim.
  struct { int code; const char* name; const char* declared; const char* reference; } cases[] = {
      {0, "double", "M<double>", "Mr<double>"},
      {64, "cell_of_double", "M< M<double> >", "M< M<double> >&"},
      {128, "scalar_of_double", "double", "Mr<double>"},
      {1 + 128, "scalar_of_float", "float", "Mr<float>"},
      {2, "struct", "M<struct>", "Mr<struct>"},
      // from func1M on the names are C++ types as they stand
      {3, "func1M", "func1M", "Mr<func1M>"},
      {4 + 64, "cell_of_function", "cell_of_function", "M< M<function> >&"}};
  for (auto& c : cases) {
    EXPECT_EQ(std::string(t.type_name(c.code)), c.name) << c.code;
    EXPECT_EQ(std::string(t.declared_type(c.code)), c.declared) << c.code;
    EXPECT_EQ(std::string(t.reference_type(c.code)), c.reference) << c.code;
  }
  // Text after the first blank is the comment. script_type is -1 because the sample has no script
  // line.
  EXPECT_STREQ(t.junk_type(64), "junkM");
  EXPECT_STREQ(t.comment(0), "real matrix");
  EXPECT_STREQ(t.comment(4), " ");  // a line without a blank has a blank comment
  EXPECT_EQ(t.struct_type(), 2);
  EXPECT_EQ(t.func1M_type(), 3);
  EXPECT_EQ(t.function_type(), 4);
  EXPECT_EQ(t.script_type(), -1);
}

TEST_F(datatype_fixture, without_func1M_every_type_is_spelled_verbatim) {
  // With no func1M entry, no type is wrapped: cell_of_double is also spelled as it stands.
  load("3.00\ndouble x\n");
  EXPECT_STREQ(t.declared_type(0), "double");
  EXPECT_STREQ(t.declared_type(64), "cell_of_double");
}

TEST_F(datatype_fixture, version_line_alone_gives_an_empty_table_and_reload_clears) {
  // The second load clears the first table entirely: every special code returns to -1 and the
  // default to 0.
  load(sample);
  load("3.00\n");
  EXPECT_EQ(t.last_type(), -1);
  EXPECT_EQ(t.find("double"), -1);
  for (int special : {t.struct_type(), t.func1M_type(), t.function_type(), t.script_type(),
                      t.unknown_type()})
    EXPECT_EQ(special, -1);
  EXPECT_EQ(t.default_type(), 0);
}

TEST_F(datatype_fixture, library_number_lines_set_the_default_type_in_decimal) {
  // A line holding a number sets the default, and a later one wins (7, then 2, gives 2). Two
  // digits read as decimal, and text after the number is ignored. last_type stays 0 throughout.
  struct { const char* lines; int expected; } cases[] = {
      {"7\n", 7}, {"7\n2\n", 2}, {"12\n", 12}, {"29\n", 29}, {"0 built\n", 0}};
  for (auto& c : cases) {
    load(std::string("3.00\ndouble x\n") + c.lines);
    EXPECT_EQ(t.default_type(), c.expected) << c.lines;
    EXPECT_EQ(t.last_type(), 0);
  }
}

TEST_F(datatype_fixture, fatal_errors) {
  // An empty line, 30, a non-number or -1 where a library number belongs is fatal. So is any
  // version line other than 3.00, or an empty file. Messages are compared by prefix.
  struct { std::string text; const char* message; } cases[] = {
      {"3.00\ndouble\n\n", "datatypes:: wrong library number"},
      {"3.00\n30\n", "datatypes:: wrong library number"},
      {"3.00\nx\n", "datatypes:: wrong library number"},
      {"3.00\n-1\n", "datatypes:: wrong library number"},
      {"2.00\ndouble\n", "Wrong version of "},
      {"", "Wrong version of "}};
  for (auto& c : cases) {
    std::string r = expect_fatal([&] { load(c.text); });
    EXPECT_EQ(fatal_message(r).rfind(c.message, 0), 0u) << c.text << " -> " << r;
  }
  // A missing file is fatal, and the report names the path.
  std::string missing = ::testing::TempDir() + "no_such.dt";
  EXPECT_EQ(fatal_message(expect_fatal([&] { t.load(missing.c_str()); })),
            "could not read " + missing);
}

TEST_F(datatype_fixture, thirty_types_fit_and_the_31st_is_fatal) {
  std::string text = "3.00\n";
  // Thirty types take codes 0 to 29. Loading the same text with one more line fails in add.
  for (int i = 0; i < 30; i++) text += "type" + std::to_string(i) + " c\n";
  load(text);
  EXPECT_EQ(t.last_type(), 29);
  EXPECT_STREQ(t.type_name(29), "type29");
  EXPECT_EQ(fatal_message(expect_fatal([&] { load(text + "type30 c\n"); })),
            "datatype_t::add: too many types");
}

TEST_F(datatype_fixture, codes_outside_the_table_are_fatal) {
  load(sample);
  // 5 lies just past function (4), 5 + 64 is its cell form, and TYPE_UNSET and -1 are also out of
  // range.
  const int codes[] = {TYPE_UNSET, 5, 5 + 64, -1};
  for (int code : codes) {
    EXPECT_EQ(fatal_message(expect_fatal([&] { t.type_name(code); })),
              "datatype_t: index out of range") << code;
    EXPECT_EQ(fatal_message(expect_fatal([&] { t.declared_type(code); })),
              "datatype_t: index out of range") << code;
  }
  EXPECT_EQ(fatal_message(expect_fatal([&] { t.comment(TYPE_UNSET); })),
            "datatype_t: index out of range");
}

TEST_F(datatype_fixture, is_script_for_unset_and_script_types) {
  load("3.00\ndouble x\nfunction f\nscript s\n");
  // TYPE_UNSET counts as a script, as does code 2, the script line in this table.
  EXPECT_TRUE(t.is_script(TYPE_UNSET));
  EXPECT_TRUE(t.is_script(2));
  EXPECT_FALSE(t.is_script(0));
  EXPECT_FALSE(t.is_script(1));
}

// The setup offers the types before "struct" whose comment has no "*": double only.
TEST(shipped_types, double_first_and_default_float_offered_special_types_in_order) {
  // Beyond the offered types, this checks that the special types follow struct in a fixed order,
  // with unknown last. It also checks that every type from struct on has "*" in its comment.
  load_shipped_types();
  datatype_t& t = datatypes;
  EXPECT_EQ(t.default_type(), 0);
  EXPECT_STREQ(t.type_name(0), "double");
  EXPECT_STREQ(t.type_name(1), "float");
  std::string offered;
  for (int i = 0; i < t.struct_type(); i++)
    if (std::string(t.comment(i)).find('*') == std::string::npos) offered += t.type_name(i);
  EXPECT_EQ(offered, "doublefloat");  // both have a runtime library
  EXPECT_LT(t.struct_type(), t.func1M_type());
  EXPECT_LT(t.func1M_type(), t.function_type());
  EXPECT_LT(t.function_type(), t.script_type());
  EXPECT_LT(t.script_type(), t.unknown_type());
  EXPECT_EQ(t.unknown_type(), t.last_type());
  for (int i = t.struct_type(); i <= t.last_type(); i++)
    EXPECT_NE(std::string(t.comment(i)).find('*'), std::string::npos) << t.type_name(i);
  EXPECT_STREQ(t.declared_type(0), "M<double>");
  EXPECT_STREQ(t.declared_type(t.function_type()), "function");
}

}  // namespace
