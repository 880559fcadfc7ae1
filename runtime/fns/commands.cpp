// The command-form builtins that change the program's session: format, hold and delete.
#include <cstdio>
#include <string>

#include "display/display.h"
#include "fns/util.h"

// format long and format short pick the digits of displayed numbers; format
// alone goes back to the default, format short.
void format() { zl::set_format_long(false); }

void format(const Mat& mode) {
  std::string m = zl::text_of(mode);
  if (m == "long" || m == "short")
    zl::set_format_long(m == "long");
  else
    zl::rt_error("format: unrecognized format state '" + m + "'");
}

// Compiled programs draw no figures: holding the axes changes nothing.
void hold() {}
void hold(const Mat&) {}

// delete(file) removes the file; a missing one is only a warning.
void deleteM(const Mat& file) {
  std::string name = zl::text_of(file);
  if (std::remove(name.c_str()) != 0)
    warning((CL(TM("delete: no such file: %s")), file));
}
