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

// The argument that one subscript of f(a) or f(a, b) stands for: a colon is
// the text ":", as M passes it.
Mat argument_of(const idx_t& i) {
  if (i.kind == idx_t::num) return Mat(i.v);
  if (i.kind == idx_t::all) return TM(":");
  return i.m;
}

// The text ":" of x(:, j) as a spread argument stands for the whole dimension.
bool is_colon(const Mat& s) { return s.isstr() && s.numel() == 1 && s.re()[0] == ':'; }
idx_t subscript_of(const Mat& s) { return is_colon(s) ? idx_t(c_p) : idx_t(s); }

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

// A function named by a string: one that the program registered under its
// name, else the program's feval dispatcher, which knows the functions that
// the program names in strings.
std::vector<Mat> call_by_name(const Mat& f, const std::vector<Mat>& in, int nout) {
  std::string name = chars_of(f);
  if (registered_function(name)) return call_function(make_handle(*registered_function(name)), in, nout);
  const fn_handle* dispatcher = registered_function("feval");
  if (!dispatcher) rt_error("feval: function '" + name + "' not found");
  std::vector<Mat> args{f};
  args.insert(args.end(), in.begin(), in.end());
  return call_function(make_handle(*dispatcher), args, nout);
}

namespace {

// Keeps a handle's box alive while its function runs: the handle may be the
// only reference to it (a temporary), and the function may drop the variable
// that held it.
struct box_guard {
  box_t* box;
  explicit box_guard(box_t* b) : box(b) { box_hold(b); }
  ~box_guard() { box_drop(box); }
  box_guard(const box_guard&) = delete;
  box_guard& operator=(const box_guard&) = delete;
};

// The call itself: out has room for max(nout, 1) unset values.
void invoke(const Mat& f, int nin, const Mat* in, int nout, Mat* out) {
  if (!held_handle(f)) rt_error("feval: FUNC must be a string or function handle");
  const fn_handle& h = handle_of(f);
  if (h.anonymous && h.n_in >= 0 && nin > h.n_in) call_count_error("@<anonymous>", "inputs");
  box_guard keep(f.box_);
  h.body(nin, in, nout, out);
}

// One output, the inputs on the stack: the path of h(x) and h(x, y).
Mat invoke1(const Mat& f, int nin, const Mat* in) {
  Mat out;
  out.clear_value();
  invoke(f, nin, in, 1, &out);
  return out;
}

}  // namespace

std::vector<Mat> call_function(const Mat& f, const std::vector<Mat>& in, int nout) {
  if (f.isstr() && !f.box_) return call_by_name(f, in, nout);
  std::vector<Mat> out(std::size_t(nout > 1 ? nout : 1));
  for (Mat& o : out) o.clear_value();
  invoke(f, int(in.size()), in.data(), nout, out.data());
  return out;
}

Mat call_function1(const Mat& f, const std::vector<Mat>& in) {
  Mat r = call_function(f, in, 1)[0];
  if (r.fl_ & F_UNSET) rt_error("value on right hand side of assignment is undefined");
  return r;
}

// A call as a statement (h();) may give no value: the result is then unset.
Mat call_without_inputs(const Mat& f) { return invoke1(f, 0, nullptr); }

Mat call_indexed(const Mat& f, const idx_t& a, const idx_t* b) {
  Mat in[2] = {argument_of(a), b ? argument_of(*b) : Mat()};
  return invoke1(f, b ? 2 : 1, in);
}

Mat call_value(const Mat& f, const std::vector<Mat>& in) { return call_function(f, in, 1)[0]; }

Mat call_or_index(const Mat& f, const std::vector<Mat>& in) {
  if (held_handle(f)) return invoke1(f, int(in.size()), in.data());
  if (in.empty()) return f();
  if (in.size() == 1) return f.get(subscript_of(in[0]));
  if (in.size() == 2) return f.get(subscript_of(in[0]), subscript_of(in[1]));
  std::vector<idx_t> subs;
  for (const Mat& s : in) subs.push_back(subscript_of(s));
  return f.get(subs);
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

bool register_handle(const Mat& h) {
  register_function(handle_of(h).text, handle_of(h));
  return true;
}

Mat nargin_of(const Mat& f) {
  if (held_handle(f)) return Mat(double(handle_of(f).n_in));
  const fn_handle* dispatcher = registered_function("nargin");
  if (!f.isstr() || !dispatcher) rt_error("nargin: invalid function");
  return call_function1(make_handle(*dispatcher), {f});
}

const fn_handle* registered_function(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}

}  // namespace zl
