// Generated dispatchers: feval.m, nargin.m and nargout.m from a project table, as golden text.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "project/Dispatch.h"
#include "project_fixture.h"
#include "support/fatal_capture.h"
#include "symbols/SYMBOL.h"

namespace {

symbol_info record(int type, int n_in, int n_out, int varargin = 0) {
  symbol_info r;
  r.type_code = type;
  r.n_in = n_in;
  r.n_out = n_out;
  r.has_varargin = varargin;
  return r;
}

// A project table as the walk leaves it: the preset entries, the called functions with
// their records and the feval targets of "%# call" directives.
struct dispatch_test : scratch_dir_test {
  symbol_type table;
  void SetUp() override {
    scratch_dir_test::SetUp();
    int fn = datatypes.function_type();
    table.add("feval", SYM_FUNCTION | SYM_FEVAL, record(fn, 2, 4, 1));
    table.add("nargin", SYM_FUNCTION, record(fn, 1, 1));
    table.add("nargout", SYM_FUNCTION, record(fn, 1, 1));
    table.add("prog", SYM_CALLED, record(fn, 0, 0));
    table.add("five", SYM_CALLED, record(fn, 2, 5));
    table.add("noin", SYM_CALLED, record(fn, 0, 1));
    table.add("scr", SYM_CALLED, record(datatypes.script_type(), 0, 0));
    table.add("five", SYM_FEVAL, record(fn, 2, 5));
    table.add("noin", SYM_FEVAL, record(fn, 0, 1));
    table.add("sum", SYM_FEVAL, record(fn, 2, 1));
    // Reached only through feval: a case of feval.m although the walk never translates it.
    table.add("only_fevald", SYM_FEVAL, record(fn, 1, 2));
  }
};

TEST_F(dispatch_test, dispatchers_match_golden_text) {
  write_dispatchers(table, true, true, true);
  for (const char* name : {"feval.m", "nargin.m", "nargout.m"}) expect_golden(name, read_text(name));
}

TEST_F(dispatch_test, only_the_requested_dispatchers_are_written) {
  struct {
    bool nargin, nargout, feval;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, false},
               {false, false, true}};
  for (auto& c : cases) {
    for (const char* f : {"feval.m", "nargin.m", "nargout.m"}) std::filesystem::remove(f);
    write_dispatchers(table, c.nargin, c.nargout, c.feval);
    EXPECT_EQ(std::filesystem::exists("nargin.m"), c.nargin);
    EXPECT_EQ(std::filesystem::exists("nargout.m"), c.nargout);
    EXPECT_EQ(std::filesystem::exists("feval.m"), c.feval);
  }
}

TEST_F(dispatch_test, unwritable_dispatcher_is_fatal) {
  std::filesystem::create_directory("feval.m");
  EXPECT_EQ(fatal_message(expect_fatal([&] { write_dispatcher(table, DISPATCH_FEVAL); })),
            "could not write feval.m");
}

}  // namespace
