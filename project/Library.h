// Runtime library build: runs the compiler's make tool over the makefile that ships with
// the zorlib sources in src/zorlib and records the built data type in zorvex.dt.
#pragma once
#include <string>

#include "config/Ini.h"

// Runs a command list and waits for each command (the driver's run_commands).
using command_runner = int (*)(const std::string& list, bool raise_priority);

// The file that holds a library named as the linker sees it: "-lX" is "libX.a".
std::string library_file(const std::string& library);
// The make command of a build: "<tool> ZRLIB=<n>[ -u] \"FLAGS= <defines>\" -f <makefile>".
// Fatal "Can't build for this compiler" for compilers without a shipped makefile.
std::string make_command(const Ini& ini, int number, bool accelerator, bool multithreaded);
// The whole build, run from the root directory: removes the old library, installs an
// accelerator library found there, builds in src/zorlib (removing the old objects
// unless norm), and appends the number to the data type file and table.
// build_value "mt" asks for the multithreaded variant.
void build_library(Ini& ini, const char* dt_path, int number, bool verbose, bool norm,
                   const std::string& build_value, command_runner run);
