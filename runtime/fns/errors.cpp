// Errors as values: error with identifiers and structures, try/catch frames,
// lasterr and rethrow.
#include "fns/util.h"
#include "core/structs.h"
#include "display/display.h"

namespace zl {

static ZV_PER_THREAD std::string last_error;  // the message of the last error a try caught

bool is_identifier(const std::string& text) {
  return text.find_first_of("% \f\n\r\t\v") == std::string::npos &&
         text.find(':') != std::string::npos && text.front() != ':' && text.back() != ':';
}

bool try_frame::caught() {
  if (!failed) return false;
  nargin_val = nargin_at;
  nargout_val = nargout_at;
  nargin_set = nargin_set_at;
  nargout_set = nargout_set_at;
  named_list.n = named_at;  // the variables of the calls that the error left
  last_error = error;
  return true;
}

// err of catch err: a structure with the message, the identifier and the
// stack, which a compiled program keeps empty.
Mat try_frame::exception() const {
  struct_array stack;
  stack.rows = 0;
  for (const char* f : {"file", "name", "line", "column"}) stack.add(f);
  struct_array err;
  err.values[err.add("message")].re_w()[0] = TM(error);
  err.values[err.add("identifier")].re_w()[0] = TM(identifier);
  err.values[err.add("stack")].re_w()[0] = boxed(stack);
  return boxed(err);
}

}  // namespace zl

// error(msg) shows the message as it stands; error(fmt, ...) formats it, and
// error(id, fmt, ...) gives it an identifier. error('') raises nothing: M
// ignores an empty message. error(err) raises the error of a structure.
void error(const Cell& args) {
  std::vector<Mat> all = zl::elements_of(args);
  if (all.empty()) zl::rt_error("Invalid call to error");
  if (all.size() == 1 && zl::held_struct(all[0])) return rethrow(all[0]);
  std::string id;
  if (zl::is_identifier(zl::text_of(all[0]))) {
    if (all.size() == 1)
      zl::rt_error("call to error with message identifier '" + zl::text_of(all[0]) +
                   "' requires message");
    id = zl::text_of(all[0]);
    all.erase(all.begin());
  }
  Mat fmt = all[0];
  if (all.size() == 1 && fmt.isempty()) return;
  std::string message = zl::text_of(fmt);
  if (all.size() > 1 || !id.empty()) {
    std::vector<zl::mvalue> vals;
    for (std::size_t k = 1; k < all.size(); ++k) vals.push_back(zl::to_mvalue(all[k]));
    message = zl::format_printf(message, vals, "error");
  }
  // A message that ends in a newline is shown without it.
  if (!message.empty() && message.back() == '\n') message.pop_back();
  zl::rt_error_id(id, message);
}

Mat lasterr() { return TM(zl::last_error); }

void rethrow(const Mat& err) {
  zl::rt_error_id(zl::text_of(FR(err, "identifier")), zl::text_of(FR(err, "message")));
}

// MATLAB code raises a caught error again with throwAsCaller(err), which
// Octave 7 lacks: it raises the error of the structure, as rethrow does.
void throwAsCaller(const Mat& err) { rethrow(err); }
