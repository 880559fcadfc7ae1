// Run-time error reporting with a replaceable host handler.
#include "base/rterror.h"

#include <cstdio>
#include <cstdlib>

#include "base/perthread.h"

static ZV_PER_THREAD zv_error_handler_t error_handler;

void zv_set_error_handler(zv_error_handler_t handler) { error_handler = handler; }

namespace zl {

static ZV_PER_THREAD unwind_frame* innermost_frame;
ZV_PER_THREAD int call_depth = 0;

unwind_frame::unwind_frame() : outer(innermost_frame) { innermost_frame = this; }

// The frame stops catching: errors go to the outer frame again.
void unwind_frame::cleanup() {
  if (!registered) return;
  innermost_frame = outer;
  registered = false;
}

void unwind_frame::fail(const m_error& e) {
  cleanup();
  failed = true;
  error = e.message;
  identifier = e.identifier;
}

void unwind_frame::finish() {
  if (failed) rt_error_id(identifier, error);
}

void rt_error(const std::string& msg) { rt_error_id("", msg); }

void rt_error_id(const std::string& id, const std::string& msg) {
  if (innermost_frame) throw m_error{msg, id};
  std::fflush(stdout);
  if (error_handler) error_handler(msg.c_str());
  // A handler that returns (or none) still must not let the program go on.
  std::fprintf(stderr, "error: %s\n", msg.c_str());
  std::exit(1);
}

}  // namespace zl
