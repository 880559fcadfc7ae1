// Makefile and compiler invocation: compile and link commands for the driver's command
// list, and the same steps as rules of the makefile "%s.mak" with the "make" switch.
#pragma once
#include "config/Ini.h"
#include "project/items.h"

// Opens "<project>.mak" and writes its head ("could not write %s").
void write_makefile_head(project_items_t& p, const Ini& ini);
// Makefile rule that translates a unit's M-file into its C++ source.
void write_translation_rule(project_items_t& p, const char* source, const char* m_path);
// After a unit is up to date: lists its object and, when the object is older than the
// source or the configuration file, queues its compile command followed by ";".
// A unit that is not compiled separately (a script) gets nothing but the verbose line.
void compile_step(project_items_t& p, const Ini& ini, const char* source, const char* object,
                  bool compiled_separately);
// After the whole project: writes the response file and queues the link command
// (MEX: the response file holds the mex command line and nothing is queued).
void link_step(project_items_t& p, const Ini& ini);
