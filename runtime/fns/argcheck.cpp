// Argument checks of a function's own call: narginchk, nargoutchk, nargchk and print_usage.
#include <cstdio>

#include "fns/util.h"

namespace {

// The count checked against [lo, hi]: M's message names which bound it missed.
const char* count_error(double n, const Mat& lo, const Mat& hi, const char* who, const char* what) {
  if (n < zl::scalar_of(lo, who)) return what[0] == 'i' ? "not enough input arguments"
                                                         : "not enough output arguments";
  if (n > zl::scalar_of(hi, who)) return what[0] == 'i' ? "too many input arguments"
                                                         : "too many output arguments";
  return nullptr;
}

}  // namespace

// The counts are those of the generated function that is running, which the
// library's own calls leave alone.
void narginchk(const Mat& lo, const Mat& hi) {
  if (const char* e = count_error(nargin_val, lo, hi, "narginchk", "inputs"))
    zl::rt_error(std::string("narginchk: ") + e);
}

void nargoutchk(const Mat& lo, const Mat& hi) {
  if (const char* e = count_error(nargout_val, lo, hi, "nargoutchk", "outputs"))
    zl::rt_error(std::string("nargoutchk: ") + e);
}

// msg = nargchk(lo, hi, n): the message for n arguments, empty when n fits.
Mat nargchk(const Mat& lo, const Mat& hi, const Mat& n) {
  const char* e = count_error(zl::scalar_of(n, "nargchk"), lo, hi, "nargchk", "inputs");
  if (e) return TM(e);
  Mat none = TM("");
  none.alloc(0, 0);
  none.setstr(1);
  return none;
}

// The translator passes the name of the function that calls print_usage.
void print_usage(const Mat& name) {
  zl::rt_error("Invalid call to " + zl::text_of(name) + ".  Correct usage is:");
}

// A toc that nobody takes shows the time since tic, as M prints it.
void toc_show() {
  char text[64];
  std::snprintf(text, sizeof text, "Elapsed time is %g seconds.\n", double(toc().r.s));
  zl_stdout() << text;
}
