// Zorvex2: the zorvex program's entry and the driver of one run.
#pragma once
#include <string>

#include "project/Library.h"

// Settings of one run, read once from the command line.
struct options_t {
  int verbose = 0, translate_only = 0, mat2cpp = 0, make = 0, force = 0, ive = 0;
  int norm = 0, lines = 0, nologo = 0, main = 1;
  int mode = 1;           // build_mode
  int build = 0;          // "build" given
  std::string build_value;
  int compiler_id = 12;   // Unknown
  int target_id = 8;      // Unknown
  int explicit_config = 0;
  int main_type = 0;      // index into the data type table
  int has_user_mpath = 0;
  std::string user_mpath;
};

struct options_args;
class symbol_type;
options_t read_options(const options_args& a);
void scan_defines(const options_args& a, symbol_type& table);
std::string root_directory(const char* argv0);

// The driver proper: reads the settings and the root directory's files, then
// builds the runtime library (running its make command through `run`; the result
// is 1) or translates the project, appending its compile and link commands to
// `commands` (the result is 1 for a translation only, else 0). Programs that call
// it in-process (the setup window) run the commands themselves.
int drive(const options_args& a, std::string& commands, command_runner run);

int zorvex_main(int argc, char** argv);
