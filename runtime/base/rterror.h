// The runtime's one error funnel: every run-time error of a generated program
// ends here. Without a host handler it prints "error: msg" on standard error and
// ends the program with status 1, as Octave does for an uncaught error.
#pragma once
#include <string>

typedef void (*zv_error_handler_t)(const char* msg);
// A host (MEX, IDL, Xmath, a calling program) takes the errors over.
void zv_set_error_handler(zv_error_handler_t handler);

namespace zl {
[[noreturn]] void rt_error(const std::string& msg);
}  // namespace zl
