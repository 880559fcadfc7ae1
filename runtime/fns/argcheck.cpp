// Argument checks of a function's own call: narginchk, nargoutchk, nargchk and print_usage.
#include <cstdio>

#include "fns/util.h"

namespace {

// The message for a count n outside [lo, hi] ("not enough input arguments"),
// empty when n fits; `kind` is "input" or "output".
std::string count_error(double n, const Mat& lo, const Mat& hi, const char* who, const char* kind) {
  if (n < zl::scalar_of(lo, who)) return std::string("not enough ") + kind + " arguments";
  if (n > zl::scalar_of(hi, who)) return std::string("too many ") + kind + " arguments";
  return "";
}

}  // namespace

// The counts are those of the generated function that is running, which the
// library's own calls leave alone.
void narginchk(const Mat& lo, const Mat& hi) {
  std::string e = count_error(nargin_val, lo, hi, "narginchk", "input");
  if (!e.empty()) zl::rt_error("narginchk: " + e);
}

void nargoutchk(const Mat& lo, const Mat& hi) {
  std::string e = count_error(nargout_val, lo, hi, "nargoutchk", "output");
  if (!e.empty()) zl::rt_error("nargoutchk: " + e);
}

// msg = nargchk(lo, hi, n): the message for n arguments, empty when n fits.
Mat nargchk(const Mat& lo, const Mat& hi, const Mat& n) {
  std::string e = count_error(zl::scalar_of(n, "nargchk"), lo, hi, "nargchk", "input");
  return TM(e);  // '' (0x0) when n fits
}

// The translator passes the name of the function that calls print_usage.
void print_usage(const Mat& name) {
  zl::rt_error("Invalid call to " + zl::text_of(name) + ".  Correct usage is:");
}
