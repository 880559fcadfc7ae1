// Zorvex2: banner, help, switches, and the hand-over to the project and the compiler.
#include "driver/Zorvex2.h"

#include <iostream>

#include "driver/Isopt.h"
#include "driver/base/messages.h"

static const char* const usage_lines[] = {
    "",
    "Usage: zorvex mainfilename switches",
    "",
    "Switches:",
    " -mexhelp\tMake MEX file using mexhelp method",
    " -mex\t\tMake MEX file using direct method",
    " -idl\t\tMake IDL dynamic loaded file",
    " -xmath \tMake Xmath LNX file",
    " -trans \tTranslate only",
    " -force \tForce retranslation",
    " -dt:type\tSet main data type",
    " -h,-?\t\tShows this help",
    " -make\t\tCreate makefile instead of calling compiler",
    " -Dname=value\t#define value",
    " -mpath:file\tSpecify additional mpath file",
    "",
};

int zorvex_main(int argc, char** argv) {
  options_args args{argc, argv};
  if (!isopt(args, "nologo") && !isopt(args, "ide"))
    std::cout << version_banner("ZORVEX", 76) << "\n";
  if (isopt(args, "h") || isopt(args, "?")) {
    for (const char* line : usage_lines) std::cout << line << "\n";
    return 0;
  }
  return 0;
}
