// zorlib: the runtime library of programs translated from M. Generated code
// includes this one header; "#define ZRLIB n" before it picks the element type
// m_type (0 double, 1 float). Bodies live in the library (libzrlib<n>.a); only
// the 1x1 fast paths of the operators are inline.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#include "base/mvalue.h"
#include "core/matrix.h"

// Glue code names the standard streams unqualified.
using std::cerr;
using std::cin;
using std::cout;
using std::endl;
using std::flush;
using std::ifstream;
using std::istream;
using std::ofstream;
using std::ostream;
// The C library's abs(int) must not take abs(-2.5); M's abs of a matrix is below.
using std::abs;

// Export decorations of the Windows DLL targets; nothing on this platform.
#define DLLX
#define _stdcall

namespace zl {
struct semi_t {};
struct i_o_tag {};
// junkM: an output (or missing input) for which the caller has no variable;
// each use hands out a matrix that holds no value (or 0 for a scalar input):
// a missing input is not a variable to exist, and reading it is M's error.
struct junk_t {
  template <class T> operator M<T>&() const {
    static M<T> junk;
    junk = M<T>();
    junk.fl_ = F_UNSET;
    return junk;
  }
  operator m_type() const { return m_type(); }
};
struct out_t {};  // the type of zorlibout
}  // namespace zl

// ---- values and the function protocol ----
extern const zl::c_p_t c_p;      // x(:,j) is x(c_p,j)
extern const zl::nop_t nop_M;    // []
extern const zl::semi_t semi;    // the row break inside a matrix or cell literal
typedef zl::i_o_tag i_o_t;       // separates inputs from outputs: f(x,i_o,a,b)
extern const i_o_t i_o;
extern const zl::junk_t junkM;
extern ZV_PER_THREAD Mat x_M;               // the result of a function without a single output
extern ZV_PER_THREAD double nargin_val, nargout_val;
extern ZV_PER_THREAD int nargin_set, nargout_set;
Mat nargin();   // nargin used as a value: the current call's count
Mat nargout();
// Ends a function: an output that the caller asks for (the k-th of nargout)
// and that holds no value is M's error, with the message given.
template <class T> inline void output_check(const M<T>& y, int k, const char* message) {
  if ((y.fl_ & zl::F_UNSET) && nargout_val >= k) zl::rt_error_id("Octave:undefined-function", message);
}
inline void output_check(m_type, int, const char*) {}  // a %#scalar output always holds a value
// A read of a variable that may hold no value: M's error when it holds none.
template <class T> inline const M<T>& rd(const M<T>& x, const char* message) {
  if (x.fl_ & zl::F_UNSET) zl::rt_error_id("Octave:undefined-function", message);
  return x;
}
namespace zl {
// [a(i), b(:,1)] = f(x): an element of a variable as an output. The function
// writes the slot's matrix; the element takes it when the call's statement
// ends, unless the function left it without a value.
template <class R, class T> struct out_slot {
  R target;
  M<T> value;
  operator M<T>&() { return value; }
  out_slot& operator=(const M<T>& v) {  // the functions whose outputs come through templates
    value = v;
    return *this;
  }
  ~out_slot() {
    if (!(value.fl_ & F_UNSET)) target = value;
  }
};
template <class T> M<T> unset_value() {
  M<T> v;
  v.fl_ = F_UNSET;
  return v;
}
template <class T> out_slot<sub_ref<T>, T> out(sub_ref<T> r) { return {r, unset_value<T>()}; }
template <class T> out_slot<subs_ref<T>, T> out(subs_ref<T> r) { return {r, unset_value<T>()}; }
// [c{2}, n] = f(x): an element of a cell as an output.
inline out_slot<brace_ref<Mat>, m_type> out(brace_ref<Mat> r) { return {r, unset_value<m_type>()}; }
// A name that is no variable and no function anywhere: M's error when the
// line that uses it runs. The value is never made.
[[noreturn]] inline Mat undefined(const char* message) { rt_error_id("Octave:undefined-function", message); }
}  // namespace zl
namespace zl {
// Lives around a call statement (f(x);): the call asks for no output, and the
// caller's own nargout comes back after it.
struct no_output_t {
  double saved = nargout_val;
  no_output_t() { nargout_val = 0; nargout_set = 1; }
  ~no_output_t() { nargout_val = saved; }
  no_output_t(const no_output_t&) = delete;
  no_output_t& operator=(const no_output_t&) = delete;
};

// M: try ... catch err ... end
//   { zl::try_frame tc_0; try { body } catch (const zl::m_error& e) { tc_0.fail(e); }
//     tc_0.cleanup(); if (tc_0.caught()) { err=tc_0.exception(); handler } }
// An error in the body unwinds to the frame; caught() then brings back the
// call state of the function at `try` (the counts of arguments, the list of
// live variables).
struct try_frame : unwind_frame {
  double nargin_at = nargin_val, nargout_at = nargout_val;
  int nargin_set_at = nargin_set, nargout_set_at = nargout_set;
  std::size_t named_at = named_list.n;
  bool caught();
  Mat exception() const;  // the error as a structure: message, identifier, stack
};
}  // namespace zl

namespace zl {
// A call that M refuses when it runs (too many inputs or outputs): the error,
// standing where the call's value would.
[[noreturn]] Mat call_error(const char* message);
}  // namespace zl

void initM(std::istream& in, std::ostream& out, std::ostream& err);
void exitM();

// Every generated function counts its call first (zl::call_t zv_call;), so
// that recursion deeper than M's limit stops with M's error: Octave runs the
// main program and 253 calls below it. The stack is checked too, for a thread
// whose stack is too small even for that: initM sets the lowest address the
// stack may reach; before that only the depth is checked.
namespace zl {
constexpr int max_call_depth = 254;
extern ZV_PER_THREAD std::uintptr_t stack_floor;
[[noreturn]] void recursion_error();
struct call_t {
  [[gnu::always_inline]] call_t() {
    char here;
    if (++call_depth > max_call_depth || reinterpret_cast<std::uintptr_t>(&here) < stack_floor) {
      --call_depth;  // the call does not run: no destructor will count it out
      recursion_error();
    }
  }
  ~call_t() { --call_depth; }
  call_t(const call_t&) = delete;
  call_t& operator=(const call_t&) = delete;
};
}  // namespace zl

// ---- construction ----
Mat TM(const char* text);        // a string literal
Mat TM(const std::string& text);
Mat czeros(int isc, int rows, int cols);
bool iscomplex(const Mat& x);
Cell cells(double n);            // cells(0.0) is {}
Cell cells(double rows, double cols);
// A class name may follow the sizes: zeros(2, 3, 'double').
Mat zeros(); Mat zeros(const Mat& n); Mat zeros(const Mat& r, const Mat& c);
Mat zeros(const Mat& r, const Mat& c, const Cell& more);  // zeros(2, 3, 4), a class name last
Mat ones(); Mat ones(const Mat& n); Mat ones(const Mat& r, const Mat& c);
Mat ones(const Mat& r, const Mat& c, const Cell& more);
Mat eye(); Mat eye(const Mat& n); Mat eye(const Mat& r, const Mat& c);
Mat eye(const Mat& r, const Mat& c, const Mat& cls);
Mat colon(const Mat& start, const Mat& step, const Mat& stop);
inline Mat colon(const Mat& start, const Mat& stop) { return colon(start, Mat(1.0), stop); }  // colon(a, b) is a:b
Mat ramp(const Mat& start, const Mat& stop);
Mat double_(const Mat& x);
Mat true_(); Mat true_(const Mat& n); Mat true_(const Mat& r, const Mat& c);
Mat false_(); Mat false_(const Mat& n); Mat false_(const Mat& r, const Mat& c);
Mat logical(const Mat& x);
Mat char_(const Mat& x);

// ---- matrix and cell literals: [a b; c d] is (BR(a),b,semi,c,d) ----
namespace zl {
struct mbuild_t {
  std::vector<std::vector<Mat> > rows;
  operator Mat() const;
};
struct cbuild_t {
  std::vector<std::vector<Cell> > rows;  // each piece a cell to concatenate
  bool nest = true;                      // {..}: a cell piece is one element
  operator Cell() const;
};
mbuild_t&& operator,(mbuild_t&& b, const Mat& x);
mbuild_t&& operator,(mbuild_t&& b, semi_t);
cbuild_t&& operator,(cbuild_t&& b, const Mat& x);   // in {..}: one element
cbuild_t&& operator,(cbuild_t&& b, const Cell& x);  // {a, c}: nested; [c1, c2]: concatenated
cbuild_t&& operator,(cbuild_t&& b, semi_t);
// c{:} among other arguments of a varargin call: its elements join the cell.
struct splice_t {
  Cell c;
};
cbuild_t&& operator,(cbuild_t&& b, splice_t s);
}  // namespace zl
inline zl::splice_t splice(const Cell& c) { return {c}; }
inline zl::splice_t splice(const Mat& x) { return {zl::brace_source(x)}; }  // the cell x holds
zl::mbuild_t BR(const Mat& x);
zl::cbuild_t BR(const Cell& x);
zl::mbuild_t BR(zl::splice_t s);  // [c{:}]: the elements of a cell, side by side

// A literal of two or more elements is one call, so that the compiler's work
// grows with the literal's length: [a b; c d] is BR(a,b,semi,c,d). Its first
// element decides the result, a matrix or (for a cell) a cell, as above.
namespace zl {
// own(y) marks the first piece of y = [y ...], the variable the literal is
// assigned to: the literal may take over its storage to grow it in place.
struct own_t {
  Mat* x;
};
inline own_t own(Mat& x) { return {&x}; }
template <class V> const V& own(const V& x) { return x; }  // other kinds pass as they are
struct piece_t {
  enum kind_t : unsigned char { matrix, cell, row_break, spliced, owned } kind;
  Mat m;
  Cell c;
  Mat* owner = nullptr;  // owned: the variable itself, not a copy
  piece_t(semi_t) : kind(row_break) {}
  piece_t(own_t o) : kind(owned), owner(o.x) {}
  piece_t(const splice_t& s) : kind(spliced), c(s.c) {}
  piece_t(const Mat& x) : kind(matrix), m(x) {}
  piece_t(const Cell& x) : kind(cell), c(x) {}
  template <class U, std::enable_if_t<!std::is_same<U, Mat>::value && !std::is_same<U, Cell>::value &&
                                          std::is_convertible<const U&, Mat>::value, int> = 0>
  piece_t(const U& x) : piece_t(Mat(x)) {}
  template <class U, std::enable_if_t<!std::is_convertible<const U&, Mat>::value &&
                                          std::is_convertible<const U&, Cell>::value, int> = 0>
  piece_t(const U& x) : piece_t(Cell(x)) {}
};
template <class U> constexpr bool is_cell_piece() {
  return std::is_same<U, Cell>::value ||
         (!std::is_convertible<const U&, Mat>::value && std::is_convertible<const U&, Cell>::value);
}
Mat concat_matrix(std::initializer_list<piece_t> pieces);
Cell concat_cells(std::initializer_list<piece_t> pieces);
}  // namespace zl
template <class F, class S, class... A>
inline auto BR(const F& first, const S& second, const A&... rest) {
  if constexpr (zl::is_cell_piece<F>())
    return zl::concat_cells({zl::piece_t(first), zl::piece_t(second), zl::piece_t(rest)...});
  else
    return zl::concat_matrix({zl::piece_t(first), zl::piece_t(second), zl::piece_t(rest)...});
}
// A cell literal of two or more elements, likewise: {a, b; c} is CL(a,b,semi,c).
namespace zl {
Cell cell_literal(std::initializer_list<piece_t> pieces);
}
template <class F, class S, class... A>
inline Cell CL(const F& first, const S& second, const A&... rest) {
  return zl::cell_literal({zl::piece_t(first), zl::piece_t(second), zl::piece_t(rest)...});
}
// A literal of numbers only, row by row: [1 2; 3 4] is BRN(2,2,{1.0,2.0,3.0,4.0}).
Mat BRN(int rows, int cols, std::initializer_list<double> numbers);
zl::cbuild_t CL(const Mat& x);
zl::cbuild_t CL(const Cell& x);
zl::cbuild_t CL(zl::splice_t s);  // {s.f}: the elements of a cell, one by one

// ---- structure fields ----
// A field read s.a is FR(s,"a"), a field assignment s.a = v is FW(s,"a") = v,
// and chains nest: s.b.c(2) = v is FW(FW(s,"b"),"c")(2) = v. s.(name) passes
// the name as a value. s(i).f = v is FW(SW(s,i),"f") = v; c{i}.f = v is
// FW(c.br(i),"f") = v. [s.f] is FH(s,"f") and {s.f} is FC(s,"f"): the
// field of every element of a struct array, joined.
namespace zl {
struct struct_elem {
  Mat* s;
  const idx_t* a;
  const idx_t* b;  // null for s(i)
};
}  // namespace zl
const Mat FR(const Mat& s, const char* name);
const Mat FR(const Mat& s, const Mat& name);
Mat& FW(Mat& s, const char* name);
Mat& FW(Mat& s, const Mat& name);
Mat& FW(zl::struct_elem e, const char* name);
Mat& FW(zl::struct_elem e, const Mat& name);
inline Mat& FW(zl::brace_ref<Mat> c, const char* name) { return FW(c.target(), name); }
inline Mat& FW(zl::brace_ref<Mat> c, const Mat& name) { return FW(c.target(), name); }
[[noreturn]] zl::struct_elem SW(Mat& s);  // s().a = v is M's error
inline zl::struct_elem SW(Mat& s, const zl::idx_t& a) { return {&s, &a, nullptr}; }
inline zl::struct_elem SW(Mat& s, const zl::idx_t& a, const zl::idx_t& b) { return {&s, &a, &b}; }
inline zl::struct_elem SW(zl::brace_ref<Mat> c, const zl::idx_t& a) { return SW(c.target(), a); }
inline zl::struct_elem SW(zl::brace_ref<Mat> c, const zl::idx_t& a, const zl::idx_t& b) {
  return SW(c.target(), a, b);
}
Mat FH(const Mat& s, const char* name);
Cell FC(const Mat& s, const char* name);

// ---- operators ----
namespace zl {
enum binop_t { op_add, op_sub, op_mul, op_div, op_ldiv, op_pow, op_eq, op_ne, op_lt, op_le, op_gt,
               op_ge, op_and, op_or };
Mat elementwise(binop_t op, const Mat& a, const Mat& b);
Mat matmul(const Mat& a, const Mat& b);
Mat negate(const Mat& a);
inline Mat logical_scalar(bool v) {
  Mat x{m_type(v)};
  x.setlogical(true);
  return x;
}
}  // namespace zl
Mat not_(const Mat& a);  // !a

#include "core/expr.h"

Mat plus(const Mat& a, const Mat& b);
Mat minus(const Mat& a, const Mat& b);
Mat times(const Mat& a, const Mat& b);
Mat rdivide(const Mat& a, const Mat& b);
Mat ldivide(const Mat& a, const Mat& b);
Mat mldivide(const Mat& a, const Mat& b);
Mat mrdivide(const Mat& a, const Mat& b);
Mat power(const Mat& a, const Mat& b);
Mat mpower(const Mat& a, const Mat& b);
Mat mtimes(const Mat& a, const Mat& b);
Mat ctranspose(const Mat& a);
Mat transpose(const Mat& a);
Cell ctranspose(const Cell& a);
Cell transpose(const Cell& a);
Mat and_(const Mat& a, const Mat& b);
Mat or_(const Mat& a, const Mat& b);
Mat xor_(const Mat& a, const Mat& b);
Mat eq(const Mat& a, const Mat& b);
Mat ne(const Mat& a, const Mat& b);
Mat lt(const Mat& a, const Mat& b);
Mat le(const Mat& a, const Mat& b);
Mat gt(const Mat& a, const Mat& b);
Mat ge(const Mat& a, const Mat& b);
Mat uminus(const Mat& a);

// ---- control ----
inline bool istrue(double v) { return v != 0; }
bool istrue(const Mat& x);
// The loop runs over the columns; x = v(:,k) at step k. A real row (a range)
// hands out its elements inline, without building a value for each.
namespace zl {
void for_column(Mat& x, const Mat& v, int k);
}
// A value that holds a cell or a structure runs over the columns of that.
inline int forsize(const Mat& v) {
  if (v.box_) return v.size() == 0 ? 0 : int(v.size(2));
  return v.isempty() ? 0 : v.cols();
}
inline int forsize(const Cell& v) { return v.isempty() ? 0 : v.cols(); }
inline void forelem(Mat& x, const Mat& v, int k) {
  if (v.rows() == 1 && !(v.fl_ & (zl::F_CPX | zl::F_ELEM)) && k >= 1 &&
      std::size_t(k) <= v.numel())
    x = v.re()[k - 1];
  else
    zl::for_column(x, v, k);
}
void forelem(Cell& x, const Cell& v, int k);
void forelem(Mat& x, const Cell& v, int k);     // x holds the 1x1 cell
void forelem(Cell& x, const Mat& v, int k);     // v holds the cell
// for k = a:s:b with computed ends: the loop keeps the range's start, step and
// count (zl::loop_range h; h=forrange(a,s,b);) and computes each element as
// colon would, so no vector is built.
namespace zl {
struct loop_range {
  double a, s, last;  // start, step, and the last element as colon makes it
  int n;
  zl::flags_t kind;  // the elements' kind: F_STR ('a':'e' visits characters) or a class tag
};
inline double range_elem(const loop_range& r, int k) {
  return k < r.n ? r.a + double(k - 1) * r.s : r.last;
}
}  // namespace zl
zl::loop_range forrange(const Mat& start, const Mat& step, const Mat& stop);
inline int forsize(const zl::loop_range& r) { return r.n; }
inline void forelem(Mat& x, const zl::loop_range& r, int k) {
  x = m_type(zl::range_elem(r, k));
  if (r.kind) x.fl_ = r.kind;
}
template <class T, std::enable_if_t<std::is_arithmetic<T>::value, int> = 0>
inline void forelem(T& x, const zl::loop_range& r, int k) { x = T(zl::range_elem(r, k)); }

// switch: mswitch (e) { beginmswitch mcase (v) { ... break; } otherwise { ... break; } } endmswitch;
// The block is a C++ switch, so the break that ends a case leaves it, and a
// continue inside a case goes on with the enclosing loop, as in M.
namespace zl {
struct switch_t {
  Mat value;
  explicit switch_t(const Mat& v) : value(v) {}
  bool match(const Mat& c) const;
  bool match(const Cell& c) const;  // a cell of case values matches any of them
};
}  // namespace zl
#define mswitch(e) if (zl::switch_t zl_switch_{e}; true) switch (0) default:
#define beginmswitch
#define mcase(v) if (zl_switch_.match(v))
#define otherwise if (true)
#define endmswitch ((void)0)

// par_run(f) starts f and par_sync waits for the started calls; without a
// thread pool in this build the calls run at once, in order.
void par_run(Mat (*f)());
void par_run(void (*f)());
void par_sync_all();
#define par_sync par_sync_all()

// ---- output, workspace and files ----
extern zl::out_t zorlibout;
// A function's prologue names each argument for display: argname(x,"x").
inline void argname(Mat& x, const char* name) { x.setname(name); }
inline void argname(Cell& x, const char* name) { x.setname(name); }
template <class T> inline void argname(T&, const char*) {}  // scalars
// A variable shows as "name = ..."; a value computed in the statement (an
// rvalue, even one that began life as a named local of the called function)
// shows as "ans = ...".
zl::out_t& operator<<(zl::out_t& o, const Mat& x);
zl::out_t& operator<<(zl::out_t& o, const Cell& x);
zl::out_t& operator<<(zl::out_t& o, Mat&& x);
zl::out_t& operator<<(zl::out_t& o, Cell&& x);
zl::out_t& operator<<(zl::out_t& o, const char* text);
zl::out_t& operator<<(zl::out_t& o, const std::string& text);
zl::out_t& operator<<(zl::out_t& o, std::ostream& (*manip)(std::ostream&));
std::ostream& zl_stdout();  // the output stream initM chose (printf and the like write there)
void disp(const Mat& x);
void disp(const Cell& x);
Mat disp_text(const Mat& x);  // s = disp(x): what disp(x) prints, as text
Mat disp_text(const Cell& x);
void display(const Mat& x); void display(const Cell& x);
void display(Mat&& x); void display(Cell&& x);
void whos_line(const char* name, bool isc, int rows, int cols, const char* type);
[[noreturn]] void error(const char* text);
[[noreturn]] void error(const Mat& text);
[[noreturn]] void error(const Mat& fmt, const std::vector<Mat>& args);
template <class... A> [[noreturn]] void error(const Mat& fmt, const Mat& a, const A&... rest) {
  error(fmt, std::vector<Mat>{a, Mat(rest)...});
}

namespace zl {
struct var_ref {
  Mat* m = nullptr;
  Cell* c = nullptr;
  var_ref(Mat* x) : m(x) {}
  var_ref(Cell* x) : c(x) {}
};
void save_vars(const Mat& file, const std::vector<var_ref>& vars, bool ascii);
void load_vars(const Mat& file, const std::vector<var_ref>& vars, bool ascii, bool if_exists);
}  // namespace zl
// save(TM("f"),&a,&b) and the forms with a plain file name, save("a",&a).
template <class... P> void save(const Mat& file, P... v) { zl::save_vars(file, {v...}, false); }
template <class... P> void load(const Mat& file, P... v) { zl::load_vars(file, {v...}, false, false); }
template <class... P> void loadif(const Mat& file, P... v) { zl::load_vars(file, {v...}, false, true); }
template <class... P> void saveascii(const Mat& file, P... v) { zl::save_vars(file, {v...}, true); }
template <class... P> void loadascii(const Mat& file, P... v) { zl::load_vars(file, {v...}, true, false); }
// save -v7 writes each variable as a compressed element; save -z gzips the file.
namespace zl {
void compress_saved(const Mat& file, bool gzip);
}  // namespace zl
template <class... P> void savev7(const Mat& file, P... v) { save(file, v...); zl::compress_saved(file, false); }
template <class... P> void savez(const Mat& file, P... v) { save(file, v...); zl::compress_saved(file, true); }
template <class... P> void saveasciiz(const Mat& file, P... v) {
  saveascii(file, v...);
  zl::compress_saved(file, true);
}
// x = load('data.txt'): the numbers of a text file as a value.
Mat load(const Mat& file);
inline Mat load(const char* file) { return load(TM(file)); }
template <class... P> void save(const char* file, P... v) { save(TM(file), v...); }
template <class... P> void load(const char* file, P... v) { load(TM(file), v...); }
template <class... P> void loadif(const char* file, P... v) { loadif(TM(file), v...); }
template <class... P> void saveascii(const char* file, P... v) { saveascii(TM(file), v...); }
template <class... P> void loadascii(const char* file, P... v) { loadascii(TM(file), v...); }
template <class... P> void savev7(const char* file, P... v) { savev7(TM(file), v...); }
template <class... P> void savez(const char* file, P... v) { savez(TM(file), v...); }
template <class... P> void saveasciiz(const char* file, P... v) { saveasciiz(TM(file), v...); }

// ---- element-wise math (core/elmath.cpp) ----
Mat abs(const Mat& x);
Mat sign(const Mat& x);
Mat sqrt(const Mat& x);
Mat exp(const Mat& x);
Mat log(const Mat& x);
Mat log2(const Mat& x);
Mat log10(const Mat& x);
Mat sin(const Mat& x);
Mat cos(const Mat& x);
Mat tan(const Mat& x);
Mat asin(const Mat& x);
Mat acos(const Mat& x);
Mat atan(const Mat& x);
Mat sinh(const Mat& x);
Mat cosh(const Mat& x);
Mat tanh(const Mat& x);
Mat floor(const Mat& x);
Mat ceil(const Mat& x);
Mat round(const Mat& x);
Mat fix(const Mat& x);
Mat real(const Mat& x);
Mat imag(const Mat& x);
Mat conj(const Mat& x);
Mat angle(const Mat& x);
Mat isnan(const Mat& x);
Mat isinf(const Mat& x);
Mat isfinite(const Mat& x);
Mat atan2(const Mat& y, const Mat& x);
Mat hypot(const Mat& a, const Mat& b);
Mat mod(const Mat& a, const Mat& b);
Mat rem(const Mat& a, const Mat& b);

// ---- reductions and shape queries (core/reduce.cpp) ----
// dim 0 means the first dimension that is not 1, as M chooses it.
Mat sum(const Mat& x); Mat sum(const Mat& x, const Mat& dim);
Mat prod(const Mat& x); Mat prod(const Mat& x, const Mat& dim);
Mat cumsum(const Mat& x); Mat cumsum(const Mat& x, const Mat& dim);
Mat cumprod(const Mat& x); Mat cumprod(const Mat& x, const Mat& dim);
Mat mean(const Mat& x); Mat mean(const Mat& x, const Mat& dim);
Mat any(const Mat& x); Mat any(const Mat& x, const Mat& dim);
Mat all(const Mat& x); Mat all(const Mat& x, const Mat& dim);
Mat max(const Mat& x); Mat max(const Mat& a, const Mat& b);
Mat max(const Mat& x, const Mat& empty, const Mat& dim);
void max(const Mat& x, i_o_t, Mat& m, Mat& k);
void max(const Mat& x, const Mat& empty, const Mat& dim, i_o_t, Mat& m, Mat& k);
Mat min(const Mat& x); Mat min(const Mat& a, const Mat& b);
Mat min(const Mat& x, const Mat& empty, const Mat& dim);
void min(const Mat& x, i_o_t, Mat& m, Mat& k);
void min(const Mat& x, const Mat& empty, const Mat& dim, i_o_t, Mat& m, Mat& k);
Mat size(const Mat& x); Mat size(const Mat& x, const Mat& dim);
void size(const Mat& x, i_o_t, Mat& r, Mat& c);
Mat size(const Cell& x); Mat size(const Cell& x, const Mat& dim);
void size(const Cell& x, i_o_t, Mat& r, Mat& c);
Mat length(const Mat& x); Mat length(const Cell& x);
Mat numel(const Mat& x); Mat numel(const Cell& x);
Mat ndims(const Mat& x); Mat ndims(const Cell& x);
Mat isempty(const Mat& x); Mat isempty(const Cell& x);

// ---- conversions to the plain value description used by display and files ----
#include "base/mvalue.h"
namespace zl {
// A sparse matrix is described as sparse where keep_sparse is set (the display
// and MAT-files) and inside cells and structures, as its full matrix elsewhere
// (printf's arguments, mat2str).
mvalue to_mvalue(const Mat& x, bool keep_sparse = false);
mvalue to_mvalue(const Cell& x);
Mat from_mvalue(const mvalue& v);        // numbers, strings, logicals
Cell cell_from_mvalue(const mvalue& v);  // a cell of such values
}  // namespace zl

#include "core/handles.h"

// ---- the builtin functions beyond the core ----
#include "fns/fns.h"
#include "graphics/graphics.h"

// Math functions that C also declares for numbers: an expression argument
// (sqrt(a+b)) would reach both forms through one conversion, so it is sent to
// the matrix form here.
#define ZL_EXPR_ARG1(F)                                                         \
  template <class E, std::enable_if_t<zl::is_expr<E>::value, int> = 0>          \
  inline Mat F(const E& e) {                                                    \
    return F(e.value());                                                        \
  }
#define ZL_EXPR_ARG2(F)                                                         \
  template <class A, class B, zl::if_operands<A, B> = 0,                        \
            std::enable_if_t<zl::is_expr<A>::value || zl::is_expr<B>::value, int> = 0> \
  inline Mat F(const A& a, const B& b) {                                        \
    return F(Mat(a), Mat(b));                                                   \
  }
ZL_EXPR_ARG1(abs) ZL_EXPR_ARG1(sqrt) ZL_EXPR_ARG1(exp) ZL_EXPR_ARG1(expm1)
ZL_EXPR_ARG1(log) ZL_EXPR_ARG1(log2) ZL_EXPR_ARG1(log10) ZL_EXPR_ARG1(log1p)
ZL_EXPR_ARG1(sin) ZL_EXPR_ARG1(cos) ZL_EXPR_ARG1(tan) ZL_EXPR_ARG1(asin)
ZL_EXPR_ARG1(acos) ZL_EXPR_ARG1(atan) ZL_EXPR_ARG1(sinh) ZL_EXPR_ARG1(cosh)
ZL_EXPR_ARG1(tanh) ZL_EXPR_ARG1(floor) ZL_EXPR_ARG1(ceil) ZL_EXPR_ARG1(round)
ZL_EXPR_ARG1(erf) ZL_EXPR_ARG1(erfc) ZL_EXPR_ARG1(gamma) ZL_EXPR_ARG1(isdigit)
ZL_EXPR_ARG1(isspace)
ZL_EXPR_ARG2(atan2) ZL_EXPR_ARG2(hypot)
#undef ZL_EXPR_ARG1
#undef ZL_EXPR_ARG2
