// Helpers of the MAT-file tests: building values, dumping them in the form the
// Octave scripts of fixtures/ print, files, and running Octave.
#pragma once
#include <string>
#include <vector>

#include "base/mvalue.h"
#include "matfile/matfile.h"

namespace zt {

zl::mvalue num(int rows, int cols, std::vector<double> re, std::vector<double> im = {});
zl::mvalue str(const std::vector<std::string>& rows);
zl::mvalue logical(int rows, int cols, std::vector<double> re);
zl::mvalue cell(int rows, int cols, std::vector<zl::mvalue> elems);
zl::mvalue strct(int rows, int cols, std::vector<std::string> fields, std::vector<zl::mvalue> elems);

// The text of fixtures/dump_value.m and dump_vars.m for the same values.
std::string dump_value(const std::string& name, const zl::mvalue& v, bool global = false);
std::string dump_vars(const std::vector<zl::named_value>& vars);

std::string fixture(const std::string& name);  // path of a fixture file
std::string read_text(const std::string& path);
std::string temp_path(const std::string& name);
const zl::mvalue& find_var(const std::vector<zl::named_value>& vars, const std::string& name);

// Installs an error handler that throws the message, for EXPECT_THROW-style tests.
void throw_on_error();
// The message of the run-time error that f raises ("" when none).
template <typename F>
std::string error_of(F f) {
  throw_on_error();
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

bool octave_available();
// Runs octave-cli on the expression with fixtures/ on its path; its standard output.
std::string run_octave(const std::string& expr);

}  // namespace zt
