// Running other programs from the builtins, without a shell between.
#pragma once
#include <string>
#include <vector>

namespace zl {

// Runs the program argv[0] (looked up on the PATH) with the arguments; what
// it prints goes to *out when out is given, else to our standard output.
// Its exit status, 127 when it could not run.
int run_program(const std::vector<std::string>& argv, std::string* out);

}  // namespace zl
