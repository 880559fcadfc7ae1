// Makefile and compiler invocation: compile and link commands for the driver's command
// list, and the same steps as rules of the makefile "%s.mak" with the "make" switch.
// The makefile is GNU make's: its compiler, flags, libraries and root directory are
// variables that make's command line or the environment can set; each object depends
// on the headers its source includes; one translation rule, which make runs before
// anything else, translates changed M-files and writes the makefile anew; `make
// clean` removes what the translation and the build wrote.
#pragma once
#include <string>
#include <vector>

#include "config/Ini.h"
#include "project/items.h"

// Starts the makefile's text: its head and its variables.
void write_makefile_head(project_items_t& p, const Ini& ini);
// The line that makes the files of a unit's translation depend on its M-file (none
// when m_path is empty). The files `always` are written by every translation that
// finds one of them missing (the C++ source, the summary); `more` are the others.
void write_translation_rule(project_items_t& p, const std::string& m_path,
                            const std::vector<std::string>& always,
                            const std::vector<std::string>& more);
// After a unit is up to date: lists its object and, when the object is older than the
// source or the configuration file, queues its compile command followed by ";".
// A unit that is not compiled separately (a script) gets nothing but the verbose line.
void compile_step(project_items_t& p, const Ini& ini, const char* source, const char* object,
                  bool compiled_separately);
// After the whole project: writes the response file and queues the link command
// (MEX: the response file holds the mex command line and nothing is queued). With
// make: the link, translation and clean rules, then the makefile is written ("could
// not write %s").
void link_step(project_items_t& p, const Ini& ini);
