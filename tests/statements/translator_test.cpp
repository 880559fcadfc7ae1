// The statement translator's effects beyond the text: symbols, the unit record, the project's
// resolution, the fatal reports of the statements, and the warnings.
#include "support/fatal_capture.h"
#include "tests/statements/translate_fixture.h"

namespace {

// Tests derive from this fixture instead of using the base translate(), so that the table and
// parser outlive the run. Each test gets a new fixture object, so both start empty in every test.
class translator : public translate_test {
 protected:
  symbol_type table;
  parser_t p;

  // Translates in the fixture's own state, so that tests can read the table.
  std::string run(const std::string& source, bool script = true) {
    // The stream is opened only after write_source has written the file and pointed current_file
    // and current_line at it. The fatal reports quote "unit.m(n)" and the statement text from
    // those.
    std::ifstream in(write_source("unit", source));
    // Merging brings in the reserved names and the preset feval, nargin and nargout before the
    // parser is set up over this table.
    table.merge(project_table, 2);
    init_parser(p, project, table, nullptr, false);
    // The unit is named f, matching the name used in the function headers of the tests run with
    // script set to false.
    set_function_name(p, "f");
    // In script mode the script type is set before the first statement. In function mode the
    // header statement must set the type itself, as header_records_the_signature checks.
    if (script) p.info.type_code = datatypes.script_type();
    std::ostringstream code, echo;
    // Each pass reads, translates and writes one statement, so the output follows source order.
    // The loop stops once the lexer flags end of input.
    while (!p.lex.end_of_input) {
      read_statement(p, in, echo);
      translate_statement(p);
      write_statement(p, code);
    }
    return code.str();
  }
  int kind(const char* name) {
    // Both ordinary kinds and feval entries are searched. A name that never entered the table
    // gives 0 rather than a negative index, so tests can compare against 0.
    int e = table.lookup(name, SYM_ANY | SYM_FEVAL);
    return e < 0 ? 0 : table.entry_kind(e);
  }
};

// q is known, so the project enters it as SYM_CALLED through unit(). y is already local when z = y
// reads it, so the project is asked about q alone.
TEST_F(translator, unknown_names_are_functions_that_the_project_resolves) {
  run("y = q + 1;\nz = y;\n");
  EXPECT_EQ(kind("q"), SYM_CALLED);
  EXPECT_EQ(kind("y"), SYM_LOCAL);
  // Asked for the summary only: a known function needs no full translation.
  EXPECT_EQ(project.asked, std::vector<std::string>{"q?"});
}

// A script call is first queried ("myscript?") and then requested in full. The statement becomes
// an include of the script's name with the project's source extension, "cpp".
TEST_F(translator, a_script_is_asked_for_again_and_included) {
  EXPECT_EQ(run("myscript\n"), "#include \"myscript.cpp\"\n");
  EXPECT_EQ(project.asked, (std::vector<std::string>{"myscript?", "myscript"}));
}

TEST_F(translator, a_name_that_no_file_defines_is_the_projects_fatal_error) {
  std::string r = expect_fatal([&] { run("x = 1;\ny = nosuch(x);\n"); });
  EXPECT_EQ(fatal_message(r), "nosuch.m not found.");
  EXPECT_NE(r.find("unit.m(2) : error: 'y = nosuch(x);'"), std::string::npos) << r;
}

// The directive writes no code. It enters each listed name as a SYM_FEVAL entry carrying the
// record the project returned for it; for g, that record's n_in reads 3.
TEST_F(translator, call_directive_enters_feval_targets) {
  EXPECT_EQ(run("call g q\n"), "");
  EXPECT_NE(table.lookup("g", SYM_FEVAL), -1);
  EXPECT_EQ(table.entry_info(table.lookup("g", SYM_FEVAL)).n_in, 3);
  EXPECT_NE(table.lookup("q", SYM_FEVAL), -1);
}

// nargin is read as a variable, which sets nargin_var. nargout(1) counts as a call, which sets
// uses_nargout_call but leaves nargout_var at 0.
TEST_F(translator, usage_flags_of_nargin_nargout_and_feval) {
  run("function f(x)\na = nargin;\nb = nargout(1);\nfeval(x);\n", false);
  EXPECT_EQ(p.nargin_var, 1);
  EXPECT_EQ(p.info.uses_nargout_call, 1);
  EXPECT_EQ(p.nargout_var, 0);
  EXPECT_EQ(p.info.uses_feval, 1);
}

// The result entry is x_M with zero or two outputs, and the output's own name when there is
// exactly one. varargin and varargout each count as one input or output.
TEST_F(translator, header_records_the_signature) {
  struct row {
    const char* header;
    int n_in, n_out, varargin, varargout;
    const char* result;
  } rows[] = {
      {"function f\n", 0, 0, 0, 0, "x_M"},
      {"function [a,b] = f(x,varargin)\n", 2, 2, 1, 0, "x_M"},
      {"function varargout = f(varargin)\n", 1, 1, 1, 1, "varargout"},
      {"function [y] = f(x)\n", 1, 1, 0, 0, "y"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.header);
    // Each row gets its own parser and table. Nothing is named or typed before the header, so the
    // header alone must yield the function type and the name f.
    parser_t q;
    std::ifstream in(write_source("unit", r.header));
    symbol_type t;
    t.merge(project_table, 2);
    init_parser(q, project, t, nullptr, false);
    std::ostringstream code, echo;
    read_statement(q, in, echo);
    translate_statement(q);
    EXPECT_EQ(q.info.type_code, datatypes.function_type());
    EXPECT_EQ(q.info.n_in, r.n_in);
    EXPECT_EQ(q.info.n_out, r.n_out);
    EXPECT_EQ(q.info.has_varargin, r.varargin);
    EXPECT_EQ(q.info.has_varargout, r.varargout);
    EXPECT_NE(t.lookup(r.result, SYM_RESULT), -1);
    EXPECT_STREQ(q.name, "f");
  }
}

TEST_F(translator, declarations_fix_types) {
  // The %# lines set types: cell and scalar add their bit, and float and cell_of_float name a
  // type. The global line declares two floats. load, multiple assignment and field assignment each
  // create locals.
  run("%#cell c\n%#scalar k\nglobal float g1 g2\nload f x\n[a,b] = f(1);\ns.f = 1;\n"
      "%#float v\n%#cell_of_float w\n");
  EXPECT_EQ(table.entry_info(table.lookup("v", SYM_LOCAL)).type_code, datatypes.find("float"));
  EXPECT_EQ(table.entry_info(table.lookup("w", SYM_LOCAL)).type_code,
            datatypes.find("float") | CELL_BIT);
  EXPECT_TRUE(table.entry_info(table.lookup("c", SYM_LOCAL)).type_code & CELL_BIT);
  EXPECT_TRUE(table.entry_info(table.lookup("k", SYM_LOCAL)).type_code & SCALAR_BIT);
  EXPECT_EQ(table.entry_info(table.lookup("g2", SYM_GLOBAL)).type_code, datatypes.find("float"));
  // Both globals come from one global statement, and each one is counted.
  EXPECT_EQ(p.global_count, 2);
  for (const char* v : {"x", "a", "b", "s"}) EXPECT_EQ(kind(v), SYM_LOCAL) << v;
  // a structure is a value of the file's type, its fields no entries of their own
  EXPECT_EQ(table.entry_info(table.lookup("s", SYM_LOCAL)).type_code, datatypes.default_type());
  EXPECT_EQ(table.lookup("s.f", SYM_ANY), -1);
}

TEST_F(translator, a_loop_over_a_cell_visits_cells) {
  // The loop over a cell literal makes e a cell, and so is e_f_v0, the extra local created for
  // that loop. The loop over m, declared only with %#declare, makes neither v nor v_f_v1 a cell.
  // The suffix counts loops in order.
  run("%#declare m\nfor e = {1, 2}\nend\nfor v = m\nend\n");
  for (const char* name : {"e", "e_f_v0"})
    EXPECT_TRUE(table.entry_info(table.lookup(name, SYM_LOCAL)).type_code & CELL_BIT) << name;
  for (const char* name : {"v", "v_f_v1"})
    EXPECT_FALSE(table.entry_info(table.lookup(name, SYM_LOCAL)).type_code & CELL_BIT) << name;
}

TEST_F(translator, copies_of_cells_are_cells) {
  // A whole copy (e = c) and paren indexing (d = c(2)) keep the cell bit. Brace indexing and
  // arithmetic on an element drop it.
  run("c = {1, 2};\nd = c(2);\ne = c;\nf = c{1};\ng = c(1) + 1;\n");
  for (const char* name : {"c", "d", "e"})
    EXPECT_TRUE(table.entry_info(table.lookup(name, SYM_LOCAL)).type_code & CELL_BIT) << name;
  for (const char* name : {"f", "g"})
    EXPECT_FALSE(table.entry_info(table.lookup(name, SYM_LOCAL)).type_code & CELL_BIT) << name;
}

TEST_F(translator, script_takes_over_the_workspace_of_its_caller) {
  // Passing a caller table to init_parser is enough to make the unit a script: no type is set by
  // hand. The output opens with the header marker, w is taken from the caller as SYM_DECLARED, and
  // the project is never asked.
  symbol_type caller;
  symbol_info d;
  d.type_code = datatypes.default_type();
  caller.add("w", SYM_LOCAL, d);
  std::ifstream in(write_source("unit", "y = w;\n"));
  table.merge(project_table, 2);
  init_parser(p, project, table, &caller, false);
  std::ostringstream code, echo;
  read_statement(p, in, echo);
  translate_statement(p);
  write_statement(p, code);
  EXPECT_EQ(code.str(), "//$HEADER\ny=w;\n");
  EXPECT_EQ(p.info.type_code, datatypes.script_type());
  EXPECT_EQ(kind("w"), SYM_DECLARED);
  EXPECT_TRUE(project.asked.empty());
}

// The functions a script defines are left for the file translation: the
// script's text holds its own statements, before and after them, and their
// lines stay right.
TEST_F(translator, a_script_reads_over_the_functions_it_defines) {
  // Only the script's own statements are translated. The bodies of g and h are skipped, and their
  // header lines, 2 and 8, are recorded. g's result r never enters the script's table.
  std::string out = run(
      "1;\nfunction r = g(x)\n  if x\n    r = x;\n  end\nend\ny = 2;\n"
      "function h\nendfunction\nz = y;\n");
  EXPECT_EQ(out, "1.0;\ny=2.0;\nz=y;\n");
  ASSERT_EQ(p.local_functions.size(), 2u);
  EXPECT_EQ(p.local_functions[0].second, 2);
  EXPECT_EQ(p.local_functions[1].second, 8);
  EXPECT_EQ(kind("r"), 0);
}

// A persistent variable is listed as a live named variable for the length of
// each call; reads of it are plain variable reads.
TEST_F(translator, persistent_variables_are_listed_for_each_call) {
  // Both names from the one persistent statement get their scope objects on a single output line.
  // n is then used like any variable and stays SYM_DECLARED, and p.persistent keeps the
  // declaration order.
  std::string out = run("function r = f\npersistent n memo\nn = n + 1;\nr = n;\n", false);
  EXPECT_NE(out.find("persistent_scope<decltype(n)> n_scope(n,\"n\");"
                     "persistent_scope<decltype(memo)> memo_scope(memo,\"memo\");\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("n=n+1.0;\nr=n;\n"), std::string::npos) << out;
  EXPECT_EQ(kind("n"), SYM_DECLARED);
  ASSERT_EQ(p.persistent.size(), 2u);
  EXPECT_EQ(p.persistent[1].first, "memo");
  EXPECT_EQ(p.persistent[1].second, 2);
}

TEST_F(translator, line_option_writes_line_directives) {
  project.lines = true;
  std::string out = run("x = 1;\n\ny = 2;\n");
  EXPECT_EQ(out, "#line 1 \"" + std::string(current_file) + "\"\nx=1.0;\n#line 3 \"" +
                     std::string(current_file) + "\"\ny=2.0;\n");
}

// Every fatal report of the statements, with the file and line it quotes.
TEST_F(translator, fatal_reports) {
  // This adds a record for badv so that the call in the last row reaches the nargin/varargin
  // check.
  project.known["badv"] = "function 0 1 1 0 0 0 0";
  struct row {
    const char* m;
    const char* message;
    int line;
  } rows[] = {
      {"function f(a)\nif a\nb=1;\n", "'if' has no matching 'end'", 2},
      {"x=1;\nwhile x\n  for k=1:2\n  end\n", "'while' has no matching 'end'", 2},
      {"x=1;\nend\n", "'end' without an open block", 2},
      {"function f\nx=1;\nend\nend\n", "'end' without an open block", 4},
      {"function f\nx=1;\nend\n% note\ny=2;\n",
       "statement after the end of function f: nested functions are not supported", 5},
      {"do\nx=1;\nend\n", "a do loop ends with until, not end", 3},
      {"x=1;\nuntil x\n", "until without do", 2},
      {"1;\nfunction r = g(x)\nr = x;\ny = 2;\n", "a function defined in a script must end with 'end'", 2},
      {"x = 1;\nfunction g\nif x\nend\n", "a function defined in a script must end with 'end'", 2},
      {"1;\nfunction g\nfunction h\nend\nend\n", "nested functions are not supported", 3},
      {"x = 1;\npersistent n\n", "persistent variables belong in a function", 2},
      {"unwind_protect_cleanup\n", "unwind_protect_cleanup without unwind_protect", 1},
      {"while 1\nunwind_protect\nbreak\nend\nend\n",
       "break or continue out of an unwind_protect body is not supported", 3},
      {"%ZORVEX% X y\n", "Unknown ZORVEX directive: X y", 1},
      {"x=1;\nsave f -append x\n", "save: -append not supported", 2},
      {"save f\n", "load/save: variables must be explicitly stated", 1},
      {"load\n", "load/save: variables must be explicitly stated", 1},
      {"y = badv(1);\n", "nargin/varargin internal error", 1},
      {"cd a b\n", "Use cd('x') instead of cd x", 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.m);
    // Rows that start with "function" run in function mode and all others as scripts. For an
    // unclosed block, the quoted line is that of the opening statement, not the end of input.
    std::string report = expect_fatal([&] { translate(r.m, std::string(r.m).compare(0, 8, "function") != 0); });
    EXPECT_EQ(fatal_message(report), r.message);
    std::string where = "unit.m(" + std::to_string(r.line) + ") : error: '";
    EXPECT_NE(report.find(where), std::string::npos) << report;
  }
}

// A project that answers without entering the name breaks the translator's
// assumption that every name is known afterwards.
struct forgetful_project : test_project {
  // This accepts every query and translation request but enters nothing into the table.
  void unit(const char*, bool, symbol_type&, bool) override {}
};

// Reading the statement succeeds. The assertion fires in translate_statement, because lookup still
// fails after the project has answered.
TEST_F(translator, a_name_left_unknown_by_the_project_stops_on_an_assertion) {
  forgetful_project forgetful;
  std::ifstream in(write_source("unit", "y = lost(1);\n"));
  table.merge(project_table, 2);
  init_parser(p, forgetful, table, nullptr, false);
  std::ostringstream echo;
  read_statement(p, in, echo);
  std::string report = expect_fatal([&] { translate_statement(p); });
  EXPECT_EQ(fatal_message(report), "Assertion failed: e >= 0, module xline");
}

// M's names have at most 63 characters.
TEST_F(translator, function_name_longer_than_the_field_is_fatal) {
  std::string name(64, 'n');
  std::string report = expect_fatal([&] { translate("function " + name + "\n", false); });
  EXPECT_EQ(fatal_message(report), "function name " + name + " is longer than 63 characters");
  EXPECT_NE(report.find("unit.m(1) : error: 'function nnn"), std::string::npos) << report;
  translate("function " + name.substr(1) + "\n", false);
}

}  // namespace
