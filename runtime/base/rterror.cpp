// Run-time error reporting with a replaceable host handler.
#include "base/rterror.h"

#include <cstdio>
#include <cstdlib>

static zv_error_handler_t error_handler;

void zv_set_error_handler(zv_error_handler_t handler) { error_handler = handler; }

namespace zl {

void rt_error(const std::string& msg) {
  std::fflush(stdout);
  if (error_handler) error_handler(msg.c_str());
  // A handler that returns (or none) still must not let the program go on.
  std::fprintf(stderr, "error: %s\n", msg.c_str());
  std::exit(1);
}

}  // namespace zl
