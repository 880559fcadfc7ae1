// Function handles as values: @name and @(x) expr. A handle is held in the
// box of a matrix value, as a cell or a structure is, so it travels through
// variables, arguments, cells and fields like any other value.
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zl {

// The code behind a handle. It gets its inputs in[0] ... in[nin-1] and the
// number of outputs the caller asks for (0 for a call that is a statement),
// and writes its results to out[0] ... (out has room for max(nout, 1); an
// output it does not write stays unset).
using fn_body = std::function<void(int nin, const Mat* in, int nout, Mat* out)>;

struct fn_handle {
  fn_handle() = default;
  fn_handle(std::string text_, fn_body body_, int n_in_, bool anonymous_)
      : text(std::move(text_)), body(std::move(body_)), n_in(n_in_), anonymous(anonymous_) {}
  std::string text;        // func2str: "sin", "@(x) x .^ 2 + 1"
  fn_body body;
  int n_in = -1;           // nargin(h): the inputs it names, negative when the last is varargin
  bool anonymous = false;  // @(...) expr, shown on lines of its own
  bool is_inline = false;  // made by inline(formula): class inline
  std::string formula;     // the inline object's text
};

Mat make_handle(fn_handle h);
bool held_handle(const Mat& x);
const fn_handle& handle_of(const Mat& x);  // M's error for any other value

// Calls f, a handle or the name of a function that the program registered,
// asking for nout outputs; the result has nout entries (at least one; an
// output the function did not give is unset).
std::vector<Mat> call_function(const Mat& f, const std::vector<Mat>& in, int nout);
// The first output of a call that asks for one.
Mat call_function1(const Mat& f, const std::vector<Mat>& in);

// Functions that feval, str2func and the function functions find by name at
// run time: the program registers its own.
void register_function(const std::string& name, fn_handle h);
bool register_handle(const Mat& h);  // under its name; true
// nargin(h): the inputs a handle names (negative with varargin); nargin('name')
// through the program's nargin dispatcher.
Mat nargin_of(const Mat& f);
const fn_handle* registered_function(const std::string& name);

// The inputs of a call as matrix values (arguments of any kind); splice(c)
// gives the elements of c, as c{:} does.
inline void add_arg(std::vector<Mat>& in, const splice_t& s) {
  for (std::size_t k = 0; k < s.c.numel(); ++k) in.push_back(s.c.re()[k]);
}
// An argument as a value: an index of a cell variable (c(2:3)) is a cell.
template <class T> Mat as_value(const sub_ref<T>& r) { return Mat(M<T>(r)); }
template <class A> Mat as_value(const A& a) { return Mat(a); }
inline void add_arg(std::vector<Mat>& in, const c_p_t&) { in.push_back(TM(":")); }
template <class A> void add_arg(std::vector<Mat>& in, const A& a) { in.push_back(as_value(a)); }
template <class... A> std::vector<Mat> args_of(const A&... a) {
  std::vector<Mat> in;
  (add_arg(in, a), ...);
  return in;
}

// h(a, b, c), h(c{:}), feval(h, a): a call of a handle or of a function
// named by a string; on any other value, indexing (subscripts past the
// second must be 1: there are no more dimensions).
Mat call_or_index(const Mat& f, const std::vector<Mat>& in);
// feval(f, ...): the call's first output, unset when the function gave none.
Mat call_value(const Mat& f, const std::vector<Mat>& in);
// An output of a call into a matrix or cell variable, for the functions whose
// outputs come through templates; an ignored one (~) takes nothing.
template <class O> void put_output(O& o, const Mat& v) { o = v; }
inline void put_output(const junk_t&, const Mat&) {}
// [a, b] = h(x): the outputs of a call of a handle, or of a function named by a string.
void check_output(const Mat& v, int k);  // M's error for an output the call did not set
template <class... O> void call_into(const Mat& f, const std::vector<Mat>& in, i_o_tag, O&&... outs) {
  std::vector<Mat> r = call_function(f, in, int(sizeof...(O)));
  int k = 0;
  ((check_output(r[std::size_t(k)], k + 1), put_output(outs, r[std::size_t(k)]), ++k), ...);
}

// ---- the handle of a named function: @sin, @myfunction ----
// The function is given as a generic lambda that forwards to its C++ forms,
// ZV_FN below; each call picks the form for its count of inputs and outputs.
// pack >= 0: the function takes varargin after `pack` named inputs, as one cell.
// own: a function of the program, which reads the count of outputs its
// caller asks for.
[[noreturn]] void call_count_error(const std::string& name, const char* what);

template <std::size_t> using in_arg = const Mat&;
template <std::size_t> using out_arg = Mat&;
constexpr std::size_t max_handle_inputs = 10;

// The first output of a call as a value; a form without a result leaves it unset.
template <class R> void take_result(Mat* out, R&& r) {
  if constexpr (std::is_constructible<Mat, R>::value) out[0] = Mat(std::forward<R>(r));
}

template <class F, std::size_t... I>
constexpr bool takes_inputs(std::index_sequence<I...>) {
  return std::is_invocable<F&, in_arg<I>...>::value;
}

template <class F, std::size_t... I>
void call_in(F& f, const Mat* in, Mat* out, std::index_sequence<I...>) {
  if constexpr (std::is_void<decltype(f(in[I]...))>::value) f(in[I]...);
  else take_result(out, f(in[I]...));
}

// Several outputs: the form with exactly nout outputs, else one with more
// (the rest go to scratch values).
template <class F, std::size_t... I, std::size_t... J>
bool call_out(F& f, const Mat* in, Mat* out, int nout, std::index_sequence<I...>,
              std::index_sequence<J...>) {
  if constexpr (std::is_invocable<F&, in_arg<I>..., i_o_tag, out_arg<J>...>::value) {
    Mat scratch[sizeof...(J)];
    Mat* slot[] = {(int(J) < nout ? &out[J] : &scratch[J])...};
    f(in[I]..., i_o_tag{}, *slot[J]...);
    return true;
  } else {
    return false;
  }
}

template <class F, std::size_t N>
bool call_outputs(F& f, const Mat* in, Mat* out, int nout) {
  using In = std::make_index_sequence<N>;
  return (nout <= 2 && call_out(f, in, out, nout, In{}, std::make_index_sequence<2>{})) ||
         (nout <= 3 && call_out(f, in, out, nout, In{}, std::make_index_sequence<3>{})) ||
         (nout <= 4 && call_out(f, in, out, nout, In{}, std::make_index_sequence<4>{})) ||
         (nout <= 5 && call_out(f, in, out, nout, In{}, std::make_index_sequence<5>{})) ||
         (nout <= 6 && call_out(f, in, out, nout, In{}, std::make_index_sequence<6>{}));
}

// The call with exactly N inputs.
template <class F, std::size_t N>
void call_fixed(F& f, const std::string& name, const Mat* in, int nout, Mat* out) {
  if (nout > 1) {
    if (!call_outputs<F, N>(f, in, out, nout)) call_count_error(name, "outputs");
  } else if constexpr (takes_inputs<F>(std::make_index_sequence<N>{})) {
    call_in(f, in, out, std::make_index_sequence<N>{});
  } else {
    call_count_error(name, "inputs");
  }
}

// The inputs from k on, as one cell: the varargin of a function or of an
// anonymous function.
Cell anon_rest(int nin, const Mat* in, int k);

template <int Pack, class F, std::size_t N = 0>
void call_named(F& f, const std::string& name, int nin, const Mat* in, int nout, Mat* out) {
  if constexpr (Pack >= 0 && int(N) == Pack) {
    if (nin >= Pack) {
      Mat args[Pack + 1];
      for (int k = 0; k < Pack; ++k) args[k] = in[k];
      args[Pack] = anon_rest(nin, in, Pack);
      return call_fixed<F, std::size_t(Pack) + 1>(f, name, args, nout, out);
    }
  }
  if constexpr (N > max_handle_inputs) {
    call_count_error(name, "inputs");
  } else if (nin != int(N)) {
    call_named<Pack, F, N + 1>(f, name, nin, in, nout, out);
  } else {
    call_fixed<F, N>(f, name, in, nout, out);
  }
}

template <int Pack, bool Own, class F> Mat named_function(const char* name, int n_in, F f) {
  std::string text = name;
  fn_body body = [f, text](int nin, const Mat* in, int nout, Mat* out) mutable {
    if (Own && nout > 1) {
      nargout_val = nout;
      nargout_set = 1;
    }
    call_named<Pack>(f, text, nin, in, nout, out);
  };
  return make_handle({text, std::move(body), n_in, false});
}

// ---- anonymous functions: @(x, y) expr ----
// The translator writes the body as a C++ lambda that captures the
// function's variables by value when the handle is made, as M does.
inline Mat anonymous_function(const char* text, int n_in, fn_body body) {
  return make_handle({text, std::move(body), n_in, true});
}
// Input k of an anonymous function's call; unset when the call gave fewer.
inline Mat anon_input(int nin, const Mat* in, int k) {
  if (k < nin) return in[k];
  Mat unset;
  unset.clear_value();
  return unset;
}

}  // namespace zl

// @name of a function: C++ name, M name, inputs named, varargin after how
// many (-1 none), whether it is the program's own.
#define ZV_FN(cpp, name, n_in, pack, own)                                 \
  zl::named_function<pack, own>(name, n_in, [](auto&&... zv_a)              \
      -> decltype(cpp(std::forward<decltype(zv_a)>(zv_a)...)) {              \
    return cpp(std::forward<decltype(zv_a)>(zv_a)...);                       \
  })
