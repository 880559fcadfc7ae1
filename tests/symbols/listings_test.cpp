// Symbol listings: every format as golden text, lists with junk fillers.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/fatal_capture.h"
#include "symbols/listings.h"
#include "type_files.h"

namespace {

// Checks the text that print_name, print_list and print_display write for entries of a symbol_type
// against golden strings. listing_fixture fills one table after loading the shipped data types,
// because function_type() and the printed type names come from the global datatypes table. Its
// name and list helpers wrap the printers with an ostringstream and a fresh first flag. Each test
// walks a case array and tags any mismatch with the name and format, so one bad row does not hide
// the others. The tests also cover padding of short output lists, and fatal errors for unknown
// formats or a suffix that a format does not take.
symbol_info record(int code, int n_in = 0, int n_out = 0) {
  symbol_info r;
  r.type_code = code;
  r.n_in = n_in;
  r.n_out = n_out;
  return r;
}

// A unit with plain, scalar and cell variables, outputs, a variable named like a
// reserved function, one named like a C++ keyword, and functions.
struct listing_fixture : ::testing::Test {
  symbol_type t;
  void SetUp() override {
    // Must run before function_type() is called, since type codes and names are read from the
    // shipped file into the global datatypes table.
    load_shipped_types();
    int fn = datatypes.function_type();
    t.add("x", SYM_LOCAL, record(0));
    t.add("n", SYM_LOCAL, record(SCALAR_BIT));
    t.add("c", SYM_LOCAL | SYM_OUTPUT, record(CELL_BIT));
    t.add("y", SYM_LOCAL | SYM_OUTPUT, record(0));
    // sum is added as a reserved function and then as a local; these kinds fall in different
    // groups, so both entries exist, and the variable prints as sum_ below.
    t.add("sum", SYM_RESERVED_FUNCTION, record(fn));
    t.add("sum", SYM_LOCAL, record(0));
    t.add("new", SYM_LOCAL, record(0));
    // f has two inputs and three outputs: format 23 prints [y1,y2,y3], format 24 prints 2 and
    // format 25 prints 3 from these counts.
    t.add("f", SYM_CALLED, record(fn, 2, 3));
    t.add("g", SYM_CALLED, record(fn, 0, 1));
    t.add("h", SYM_CALLED, record(fn, 1, 1));
  }
  // Defaults to variable kinds, so "sum" resolves to the local entry rather than the reserved
  // function.
  int entry(const char* name, int mask = SYM_ANY_VARIABLE) { return t.lookup(name, mask); }
  // first is 1 on each call, so output starts with no separator; rows with first 0 start with ", "
  // or "; ".
  std::string name(const char* n, int format, int first = 1, const char* prefix = none,
                   const char* suffix = none, int position = 1, int mask = SYM_ANY_VARIABLE) {
    std::ostringstream out;
    print_name(t, out, first, prefix, suffix, entry(n, mask), format, position);
    return out.str();
  }
  // Returns the printed text, and through count, if given, the value print_list returns; limit -1
  // prints every match.
  std::string list(int mask, int format, int limit = -1, bool junk = false, int* count = nullptr) {
    std::ostringstream out;
    int first = 1;
    int n = print_list(t, out, first, none, none, mask, format, limit, junk);
    if (count) *count = n;
    return out.str();
  }
};

TEST_F(listing_fixture, variable_formats) {
  struct { const char* name; int format; int first; const char* p; const char* x; std::string out; } cases[] = {
      {"x", 1, 1, none, none, "M<double> x(\"x\",0,0); "},
      {"n", 1, 1, none, none, "double n; "},
      {"c", 1, 1, none, none, "M< M<double> > c(\"c\",0,0); "},
      {"sum", 1, 1, none, none, "M<double> sum_(\"sum\",0,0); "},
      {"new", 1, 1, none, none, "M<double> new_(\"new\",0,0); "},
      {"x", 2, 1, "&", "[0]", "&x[0]"},
      {"sum", 2, 1, none, none, "sum_"},
      {"x", 3, 1, none, none, "M<double> x"},
      {"x", 3, 0, "p", "=0", ", M<double> px=0"},
      {"y", 4, 1, none, none, "Mr<double> y__o"},
      {"c", 4, 0, none, none, ", M< M<double> >& c__o"},
      {"n", 4, 1, none, none, "Mr<double> n__o"},
      {"y", 5, 1, none, none, "y__o=y; "},
      {"sum", 5, 1, none, none, "sum__o=sum_; "},
      {"x", 6, 1, none, none, "x double 0 0 0 0 0 0 0\n"},
      {"sum", 6, 1, none, none, "sum_ double 0 0 0 0 0 0 0\n"},
      {"new", 6, 1, none, none, "new double 0 0 0 0 0 0 0\n"},
      {"x", 7, 1, none, none, "x"},
      {"x", 7, 0, none, none, "; x"},
      {"new", 8, 0, none, none, ", new_"},
      {"y", 9, 0, none, none, ", y__o"},
      {"y", 10, 1, none, none, "M<double> y__o(\"y\",0,0); "},
      {"x", 13, 1, none, none, "whos_line(x.getname(),x.isc(),x.rows(),x.cols(),\"double\");\n"},
      {"c", 13, 1, none, none,
       "whos_line(c.getname(),c.isc(),c.rows(),c.cols(),\"cell_of_double\");\n"},
      {"y", 15, 1, none, none, "return(y);\n"},
      {"c", 16, 1, none, none, "M< M<double> >"},
      {"x", 17, 1, none, none, "extern M<double> x; "},
      {"n", 17, 1, none, none, "extern double n; "},
      {"x", 20, 1, "d/", none, "save(\"d/x\",&x);\n"},
      {"sum", 20, 1, none, none, "save(\"sum_\",&sum_);\n"},
      {"x", 21, 1, none, none, "loadif(\"x.mat\",&x);\n"},
      {"x", 26, 1, "toM", "prhs", "toM(prhs[1],x);\n"},
      {"y", 27, 1, "fromM", "plhs", "fromM(y,plhs[1]);\n"}};
  // Every case passes position 2, which formats 26 and 27 print as index 1, as in prhs[1] and
  // plhs[1].
  for (auto& c : cases) {
    int first = c.first;
    std::ostringstream out;
    print_name(t, out, first, c.p, c.x, entry(c.name), c.format, 2);
    EXPECT_EQ(out.str(), c.out) << c.name << " format " << c.format;
  }
}

TEST_F(listing_fixture, function_formats) {
  struct { const char* name; int format; const char* p; std::string out; } cases[] = {
      {"f", 6, none, "f function 2 3 0 0 0 0 0\n"},
      {"f", 14, "inc/", "#include \"inc/f.h\"\n"},
      {"f", 23, none, "  case 'f'\n    [y1,y2,y3]=f(varargin{:});\n"},
      {"h", 23, none, "  case 'h'\n    y1=h(varargin{:});\n"},
      {"g", 23, none, "  case 'g'\n    y1=g();\n"},  // no inputs: feval passes none
      {"f", 24, none, "  case 'f'\n    y=2;\n"},
      {"g", 24, none, "  case 'g'\n    y=0;\n"},
      {"f", 25, none, "  case 'f'\n    y=3;\n"},
      {"sum", 23, none, "  case 'sum_'\n    y1=sum_(varargin{:});\n"}};
  // Gives the reserved sum one input so its format 23 arm forwards varargin; g's row shows that
  // zero inputs give a call with no arguments.
  t.entry_info(entry("sum", SYM_RESERVED_FUNCTION)).n_in = 1;
  for (auto& c : cases) {
    // The reserved function and the local share the name sum, so the mask chooses which entry is
    // printed.
    int mask = std::string(c.name) == "sum" ? SYM_RESERVED_FUNCTION : SYM_ANY_FUNCTION;
    EXPECT_EQ(name(c.name, c.format, 1, c.p, none, 1, mask), c.out) << c.name << " " << c.format;
  }
  // A variable in a function-only format prints nothing rather than failing.
  EXPECT_EQ(name("x", 24), "");  // only functions have dispatcher arms
}

TEST_F(listing_fixture, lists_in_each_format) {
  int count = 0;
  // Names come in insertion order, not name order, and sum and new get a trailing underscore.
  EXPECT_EQ(list(SYM_LOCAL, 8, -1, false, &count), "x, n, c, y, sum_, new_");
  EXPECT_EQ(count, 6);
  // In format 6, new stays bare while sum becomes sum_, matching the single-name rows above.
  EXPECT_EQ(list(SYM_LOCAL, 6),
            "x double 0 0 0 0 0 0 0\nn scalar_of_double 0 0 0 0 0 0 0\n"
            "c cell_of_double 0 0 0 0 0 0 0\ny double 0 0 0 0 0 0 0\n"
            "sum_ double 0 0 0 0 0 0 0\nnew double 0 0 0 0 0 0 0\n");
  EXPECT_EQ(list(SYM_LOCAL, 7), "x; n; c; y; sum_; new_");
  // Only SYM_CALLED entries match, so the reserved sum is left out.
  EXPECT_EQ(list(SYM_CALLED, 14), "#include \"f.h\"\n#include \"g.h\"\n#include \"h.h\"\n");
}

TEST_F(listing_fixture, list_past_the_limit_writes_junk_fillers) {
  symbol_type outs;
  // A separate table of three outputs keeps the fixture's entries out of the counts.
  for (const char* n : {"a", "b", "c"}) outs.add(n, SYM_OUTPUT | SYM_LOCAL, record(0));
  // limit caps the real names printed; with junk set the rest become junkM, otherwise they are
  // dropped. Example: limit 1 with junk prints a__o, then fillers for b and c.
  struct { int limit; bool junk; const char* out; } cases[] = {
      {1, true, "a__o, junkM, junkM"}, {1, false, "a__o"}, {2, true, "a__o, b__o, junkM"},
      {-1, true, "a__o, b__o, c__o"}, {0, true, "junkM, junkM, junkM"}};
  for (auto& c : cases) {
    std::ostringstream out;
    int first = 1;
    // The return is 3 in every row, so it counts matched entries, not real names printed.
    EXPECT_EQ(print_list(outs, out, first, none, none, SYM_OUTPUT, 9, c.limit, c.junk), 3);
    EXPECT_EQ(out.str(), c.out) << c.limit << " " << c.junk;
  }
  symbol_type empty;
  std::ostringstream out;
  int first = 1;
  // An empty table prints nothing and returns 0, even with junk set.
  EXPECT_EQ(print_list(empty, out, first, none, none, SYM_ANY, 1, -1, true), 0);
  EXPECT_EQ(out.str(), "");
}

TEST_F(listing_fixture, display_of_variables_and_functions) {
  struct { const char* name; std::string out; } cases[] = {
      {"x", "zorlibout<<x;"}, {"sum", "zorlibout<<sum_;"}, {"new", "zorlibout<<new_;"},
      {"g", "zorlibout<<g();"}, {"unknown", "zorlibout<<unknown;"}};
  for (auto& c : cases) {
    std::ostringstream out;
    // Takes a name, not an index: functions print as a call with parentheses, and a name not in
    // the table prints as given.
    print_display(t, out, c.name);
    EXPECT_EQ(out.str(), c.out) << c.name;
  }
}

TEST_F(listing_fixture, unknown_formats_and_suffix_where_none_is_taken) {
  // Format numbers the printer does not handle are fatal, including 0 and gaps such as 11 and 12.
  for (int format : {0, 11, 12, 18, 19, 22, 28}) {
    std::string r = expect_fatal([&] { name("x", format); });
    EXPECT_EQ(fatal_message(r), "print_name: unknown format") << format;
  }
  // These formats take no suffix, so passing one trips the suffix==none check.
  for (int format : {1, 6, 14, 15, 16, 17, 20, 21, 23}) {
    std::string r = expect_fatal([&] { name("x", format, 1, none, "!"); });
    EXPECT_NE(r.find("suffix==none"), std::string::npos) << format;
  }
}

}  // namespace
