// Steps shared by the files of the configuration module (not used outside it).
#pragma once
#include <string>

#include "config/Ini.h"

// Sets CPP and the target from the compiler table and appends the compiler's
// flags, asking the target and library questions where the recipe has them.
// root is the installation's root directory.
void apply_recipe(Ini& ini, const char* root);

// Cuts the text just after the last separator that stands before its final
// character: C:\WATCOM\lib386 gives C:\WATCOM\ and C:\BC5\bin\ gives C:\BC5\.
// Empty when there is no such separator.
std::string without_last_component(const std::string& dir);
