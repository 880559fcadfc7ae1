// Helpers shared by the function functions (optimize.cpp, quadrature.cpp,
// ode.cpp) and their options (options.cpp): not seen by generated code.
#pragma once
#include <string>
#include <vector>

#include "zorlib.h"

namespace zl {

// Whether an option holds a value: not empty as M's isempty sees it (a
// function handle is never empty).
bool given(const Mat& v);

// The value of an option when the structure has the field and it is given,
// else an empty matrix; opts may be [] (no options). The name is the
// field's own spelling, as optimset and odeset write it.
Mat option_of(const Mat& opts, const char* name);
double option_number(const Mat& opts, const char* name, double fallback);
std::string option_text(const Mat& opts, const char* name, const char* fallback);

// The function argument of a solver: a handle, or the name of a function the
// program registered; an unknown name is M's error for the handle str2func
// makes of it.
const Mat& function_arg(const Mat& f);

// f(x) for a scalar x, its first element as a number; who names the caller
// in the error for an empty result.
double value_at(const Mat& f, double x, const char* who);

// warning(msg) with msg shown as it stands.
void solver_warning(const std::string& msg);

}  // namespace zl
