// The runtime's one error funnel: every run-time error of a generated program
// ends here. Without a host handler it prints "error: msg" on standard error and
// ends the program with status 1, as Octave does for an uncaught error.
#pragma once
#include <string>

#include "base/perthread.h"

typedef void (*zv_error_handler_t)(const char* msg);
// A host (MEX, IDL, Xmath, a calling program) takes the errors over.
void zv_set_error_handler(zv_error_handler_t handler);

namespace zl {
// The calls of generated functions running now (see call_t in zorlib.h).
extern ZV_PER_THREAD int call_depth;

[[noreturn]] void rt_error(const std::string& msg);
// An error with M's identifier ("Octave:index-out-of-bounds", "pkg:id"),
// which a catch sees in err.identifier.
[[noreturn]] void rt_error_id(const std::string& id, const std::string& msg);

// A run-time error on its way to the innermost frame.
struct m_error {
  std::string message, identifier;
};

// The protected body of M's unwind_protect. While a frame is registered, a
// run-time error does not end the program: it is thrown as an m_error, which
// unwinds the calls in between (their values are freed) to the frame's catch,
// so that the cleanup block still runs; finish() raises the error again after
// it (to an outer frame, or to the end of the program).
//   { zl::unwind_frame uw; try { body } catch (const zl::m_error& e) { uw.fail(e); }
//     uw.cleanup(); cleanup uw.finish(); }
struct unwind_frame {
  unwind_frame();
  ~unwind_frame() { cleanup(); }
  unwind_frame(const unwind_frame&) = delete;
  unwind_frame& operator=(const unwind_frame&) = delete;
  void cleanup();  // the body is over: errors go to the outer frame again
  void fail(const m_error& e);  // an error ended the body
  void finish();                // an error that ended the body is raised again

  unwind_frame* outer;
  bool registered = true;
  bool failed = false;
  int leaving = 0;  // a return left the body: the function returns after the cleanup
  std::string error, identifier;
};
}  // namespace zl
