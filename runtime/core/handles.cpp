// Function handles: the box that holds one, calls through it, and the
// functions that the program registers for calls by name.
#include <map>

#include "core/internal.h"
#include "core/structs.h"

namespace zl {

namespace {

struct handlebox_t : box_t {
  fn_handle value;
  explicit handlebox_t(fn_handle h) : box_t(box_kind::handle), value(std::move(h)) {}
};

std::map<std::string, fn_handle>& registry() {
  static std::map<std::string, fn_handle> functions;
  return functions;
}

// The handle that f is or names: a string is looked up among the registered
// functions.
const fn_handle& callee(const Mat& f) {
  if (held_handle(f)) return handle_of(f);
  if (f.isstr() && !f.box_) {
    std::string name;
    for (std::size_t k = 0; k < f.numel(); ++k) name += char(f.re()[k]);
    if (const fn_handle* h = registered_function(name)) return *h;
    rt_error("feval: function '" + name + "' not found");
  }
  rt_error("feval: FUNC must be a string or function handle");
}

// The argument that one subscript of f(a) or f(a, b) stands for: a colon is
// the text ":", as M passes it.
Mat argument_of(const idx_t& i) {
  if (i.kind == idx_t::num) return Mat(i.v);
  if (i.kind == idx_t::all) return TM(":");
  return i.m;
}

}  // namespace

bool held_handle(const Mat& x) { return x.box_ && x.box_->kind == box_kind::handle; }

Mat make_handle(fn_handle h) {
  Mat x;
  x.box_ = new handlebox_t(std::move(h));
  return x;
}

const fn_handle& handle_of(const Mat& x) {
  if (!held_handle(x)) rt_error("invalid use of a N_-D array in a function handle call");
  return static_cast<handlebox_t*>(x.box_)->value;
}

void drop_handle_box(box_t* b) { delete static_cast<handlebox_t*>(b); }

std::vector<Mat> call_function(const Mat& f, const std::vector<Mat>& in, int nout) {
  const fn_handle& h = callee(f);
  if (h.anonymous && h.n_in >= 0 && int(in.size()) > h.n_in)
    call_count_error("@<anonymous>", "inputs");
  std::vector<Mat> out(std::size_t(nout > 1 ? nout : 1));
  for (Mat& o : out) o.clear_value();
  // The handle may be the only reference to its own box (a temporary):
  // keep the function alive while it runs.
  fn_body body = h.body;
  body(int(in.size()), in.data(), nout, out.data());
  return out;
}

Mat call_function1(const Mat& f, const std::vector<Mat>& in) {
  Mat r = call_function(f, in, 1)[0];
  if (r.fl_ & F_UNSET) rt_error("value on right hand side of assignment is undefined");
  return r;
}

// A call as a statement (h();) may give no value: the result is then unset.
Mat call_without_inputs(const Mat& f) { return call_value(f, {}); }

Mat call_indexed(const Mat& f, const idx_t& a, const idx_t* b) {
  std::vector<Mat> in{argument_of(a)};
  if (b) in.push_back(argument_of(*b));
  return call_value(f, in);
}

Mat call_value(const Mat& f, const std::vector<Mat>& in) { return call_function(f, in, 1)[0]; }

Mat call_or_index(const Mat& f, const std::vector<Mat>& in) {
  if (held_handle(f)) return call_value(f, in);
  if (in.empty()) return f();
  // x(i, j, 1, ...): the dimensions past the second have extent 1.
  for (std::size_t k = 2; k < in.size(); ++k) {
    const Mat& s = in[k];
    for (std::size_t j = 0; j < s.numel(); ++j)
      if (s.re()[j] != 1 && !(s.isstr() && s.numel() == 1 && s.re()[0] == ':'))
        rt_error_id("Octave:index-out-of-bounds",
                    "index (" + std::string(k == 2 ? "_,_," : "_,_,_,") + subscript_text(s.re()[j]) +
                        "): out of bound; value " + subscript_text(s.re()[j]) + " out of bound 1");
  }
  if (in.size() == 1) return f.get(idx_t(in[0]));
  return f.get(idx_t(in[0]), idx_t(in[1]));
}

void check_output(const Mat& v, int k) {
  if (v.fl_ & F_UNSET) rt_error("element number " + std::to_string(k) + " undefined in return list");
}

void call_count_error(const std::string& name, const char* what) {
  rt_error_id("Octave:invalid-fun-call", name + ": function called with too many " + what);
}

Cell anon_rest(int nin, const Mat* in, int k) {
  Cell rest(0, 1, nin > k ? nin - k : 0);
  for (int j = k; j < nin; ++j) rest[j - k + 1] = in[j];
  return rest;
}

void register_function(const std::string& name, fn_handle h) { registry()[name] = std::move(h); }

const fn_handle* registered_function(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}

}  // namespace zl
