// The builtin functions of M that zorlib provides beyond the core: constructors,
// predicates, number theory, sorting and sets, linear algebra and polynomial
// front-ends, strings, cells of strings and conversions, files and time, bit
// operations and the constants. Included by zorlib.h after the core
// declarations; data/zorvex.rsv lists each with its record.
//
// Calling conventions (as generated code writes the calls):
//   one output      Mat f(const Mat& a, const Mat& b)       y = f(a,b)
//   several outputs void f(const Mat& a, i_o_t, Mat& o1, Mat& o2)
//                                                           [o1,o2] = f(a) -> f(a,i_o,o1,o2)
//   varargin        Mat f(const Mat& a, const Cell& rest)   cat(1,a,b) -> cat(1,(CL(a),b))
//   all in one cell Mat f(const Cell& args)                 sprintf(f,x) -> sprintf((CL(f),x))
//   fewer inputs or outputs than the longest form: one overload per form.
// Cell arguments (of the predicates and the string functions) take Cell.
// Names that are C++ keywords or alternative tokens end in "_" (class_, bitand_).
#pragma once
#include <cstdlib>
#include <ctime>


// ---- constructors (fns/construct.cpp) ----
Mat rand_(); Mat rand_(const Mat& n); Mat rand_(const Mat& r, const Mat& c);
Mat rand_(const Mat& r, const Mat& c, const Cell& more);  // rand(2, 3, 4)
Mat randn(); Mat randn(const Mat& n); Mat randn(const Mat& r, const Mat& c);
Mat randn(const Mat& r, const Mat& c, const Cell& more);
Mat randi(const Mat& imax); Mat randi(const Mat& imax, const Mat& n);
Mat randi(const Mat& imax, const Mat& r, const Mat& c);
Mat randperm(const Mat& n); Mat randperm(const Mat& n, const Mat& k);
void rng(const Mat& seed);       // rng(seed) and rng('default') restart the generator
Mat linspace(const Mat& a, const Mat& b); Mat linspace(const Mat& a, const Mat& b, const Mat& n);
Mat logspace(const Mat& a, const Mat& b); Mat logspace(const Mat& a, const Mat& b, const Mat& n);
Mat repmat(const Mat& x, const Mat& m); Mat repmat(const Mat& x, const Mat& m, const Mat& n);
Mat repmat(const Mat& x, const Mat& m, const Mat& n, const Cell& more);  // repmat(x, 1, 1, 3)
Cell repmat(const Cell& x, const Mat& m); Cell repmat(const Cell& x, const Mat& m, const Mat& n);
Cell repmat(const Cell& x, const Mat& m, const Mat& n, const Cell& more);
Mat reshape(const Mat& x, const Mat& dims); Mat reshape(const Mat& x, const Mat& r, const Mat& c);
Mat reshape(const Mat& x, const Mat& r, const Mat& c, const Cell& more);
Cell reshape(const Cell& x, const Mat& dims); Cell reshape(const Cell& x, const Mat& r, const Mat& c);
Cell reshape(const Cell& x, const Mat& r, const Mat& c, const Cell& more);
// Arrays of more than two dimensions: permute(x, order), ipermute(x, order).
Mat permute(const Mat& x, const Mat& order); Cell permute(const Cell& x, const Mat& order);
Mat ipermute(const Mat& x, const Mat& order); Cell ipermute(const Cell& x, const Mat& order);
Mat diag(const Mat& x); Mat diag(const Mat& x, const Mat& k);
Mat magic(const Mat& n);
Mat blkdiag(const Cell& args);  // blkdiag(A, B, ...)
Mat meshgrid(const Mat& x);
Mat meshgrid(const Mat& x, const Mat& y);
void meshgrid(const Mat& x, i_o_t, Mat& X, Mat& Y);
void meshgrid(const Mat& x, const Mat& y, i_o_t, Mat& X, Mat& Y);
Mat cat(const Mat& dim);
Mat cat(const Mat& dim, const Cell& args);
Mat horzcat(); Mat horzcat(const Cell& args);
Mat vertcat(); Mat vertcat(const Cell& args);
Cell cell(); Cell cell(const Mat& n); Cell cell(const Mat& r, const Mat& c);
Cell cell(const Mat& r, const Mat& c, const Cell& more);  // cell(2, 2, 2)
Mat complex(const Mat& re); Mat complex(const Mat& re, const Mat& im);

// ---- predicates and kinds (fns/predicates.cpp) ----
Mat isscalar(const Mat& x); Mat isscalar(const Cell& x);
Mat isvector(const Mat& x); Mat isvector(const Cell& x);
Mat isrow(const Mat& x); Mat isrow(const Cell& x);
Mat iscolumn(const Mat& x); Mat iscolumn(const Cell& x);
Mat isnumeric(const Mat& x); Mat isnumeric(const Cell& x);
Mat ischar(const Mat& x); Mat ischar(const Cell& x);
Mat isstr(const Mat& x); Mat isstr(const Cell& x);
Mat iscell(const Mat& x); Mat iscell(const Cell& x);
Mat islogical(const Mat& x); Mat islogical(const Cell& x);
Mat isreal(const Mat& x); Mat isreal(const Cell& x);
Mat isequal(const Mat& a, const Mat& b); Mat isequal(const Cell& a, const Cell& b);
Mat isequal(const Mat& a, const Cell& b); Mat isequal(const Cell& a, const Mat& b);
Mat class_(const Mat& x); Mat class_(const Cell& x);
// The structures of a program are C++ structures of their own types.
template <class S, std::enable_if_t<std::is_class<S>::value && !std::is_convertible<const S&, Mat>::value &&
                                        !std::is_convertible<const S&, Cell>::value, int> = 0>
Mat class_(const S&) { return TM("struct"); }
namespace zl {
// Values of M, not the markers of a call's outputs (i_o): the variadic forms
// below take only these, so that a handle's call picks its fixed forms.
template <class... T> constexpr bool all_values =
    ((std::is_convertible<const T&, Mat>::value || std::is_convertible<const T&, Cell>::value) && ...);
}  // namespace zl
// isequal(a, b, c, ...): all the arguments equal.
template <class A, class B, class C, class... R, std::enable_if_t<zl::all_values<A, B, C, R...>, int> = 0>
Mat isequal(const A& a, const B& b, const C& c, const R&... rest) {
  return istrue(isequal(a, b)) ? isequal(b, c, rest...) : zl::logical_scalar(false);
}
Mat exist(const Mat& name); Mat exist(const Mat& name, const Mat& type);
Mat isa(const Mat& x, const Mat& cls); Mat isa(const Cell& x, const Mat& cls);
Mat isa(const Mat& x, const Cell& classes); Mat isa(const Cell& x, const Cell& classes);

// ---- functions as values (fns/functions.cpp) ----
Mat func2str(const Mat& f);
Mat str2func(const Mat& name);
Mat is_function_handle(const Mat& x); Mat is_function_handle(const Cell& x);
// inline objects: formula(f), argnames(f), vectorize(f) (also of a text)
Mat formula(const Mat& f);
Mat argnames(const Mat& f);
Mat vectorize(const Mat& f);
Mat bsxfun(const Mat& f, const Mat& a, const Mat& b);
// [c{1:n}] = f(x) (translated c(1:n) = outputs_of_call(@f, n, x)): the first n
// outputs of the call, in a row of a cell.
Cell outputs_of_call(const Mat& f, const Mat& n, const Cell& args);
// eval(text), evalin(context, text), assignin(context, name, v): M's error
// that the text cannot run in a compiled program.
void eval(const Mat& text); void eval(const Mat& text, const Mat& catch_text);
void evalin(const Mat& context, const Mat& text);
void evalin(const Mat& context, const Mat& text, const Mat& catch_text);
void assignin(const Mat& context, const Mat& name, const Mat& value);
namespace zl {
Mat as_inline(const Mat& formula, const Mat& f);  // inline(formula, ...) as translated
[[noreturn]] void inline_at_run_time();
}  // namespace zl
// inline(formula) whose formula is known only when the program runs.
template <class... A> Mat inline_(const A&...) { zl::inline_at_run_time(); }
namespace zl {
using apply_fn = std::vector<Mat> (*)(const Mat& f, const std::vector<Mat>& args, int nout);
std::vector<Mat> cellfun_outputs(const Mat& f, const std::vector<Mat>& args, int nout);
std::vector<Mat> arrayfun_outputs(const Mat& f, const std::vector<Mat>& args, int nout);
std::vector<Mat> structfun_outputs(const Mat& f, const std::vector<Mat>& args, int nout);
// The arguments of cellfun(f, c, ..., i_o, a, b): the inputs up to the i_o
// marker, then the outputs.
struct apply_args {
  std::vector<Mat> in;
  std::vector<std::function<void(const Mat&)>> out;
  bool outputs = false;
};
inline void add_apply_arg(apply_args& c, const i_o_tag&) { c.outputs = true; }
inline void add_apply_arg(apply_args& c, i_o_tag&) { c.outputs = true; }
inline void add_apply_arg(apply_args& c, const junk_t&) { c.out.push_back([](const Mat&) {}); }
template <class A> void add_apply_arg(apply_args& c, A& a) {
  if (!c.outputs) {
    c.in.push_back(as_value(a));
  } else if constexpr (std::is_assignable<A&, const Mat&>::value && !std::is_const<A>::value) {
    c.out.push_back([&a](const Mat& v) { put_output(a, v); });
  }
}
template <class... A> Mat apply_call(apply_fn fn, const Mat& f, A&&... a) {
  apply_args c;
  (add_apply_arg(c, a), ...);
  std::vector<Mat> r = fn(f, c.in, c.outputs ? int(c.out.size()) : 1);
  for (std::size_t k = 0; k < c.out.size(); ++k) c.out[k](r[k]);
  return r[0];
}
}  // namespace zl
// cellfun(f, c1, c2, ..., 'UniformOutput', false, 'ErrorHandler', h), with
// one output or [a, b] = cellfun(...); arrayfun and structfun alike.
template <class... A> Mat cellfun(const Mat& f, A&&... a) {
  return zl::apply_call(zl::cellfun_outputs, f, std::forward<A>(a)...);
}
template <class... A> Mat arrayfun(const Mat& f, A&&... a) {
  return zl::apply_call(zl::arrayfun_outputs, f, std::forward<A>(a)...);
}
template <class... A> Mat structfun(const Mat& f, A&&... a) {
  return zl::apply_call(zl::structfun_outputs, f, std::forward<A>(a)...);
}
Mat isfloat(const Mat& x); Mat isfloat(const Cell& x);
Mat isinteger(const Mat& x); Mat isinteger(const Cell& x);
Mat ismatrix(const Mat& x); Mat ismatrix(const Cell& x);
Mat issquare(const Mat& x); Mat issquare(const Cell& x);
Mat isdiag(const Mat& x); Mat isdiag(const Cell& x);
Mat istriu(const Mat& x); Mat istriu(const Cell& x);
Mat istril(const Mat& x); Mat istril(const Cell& x);
Mat cast(const Mat& x, const Mat& type); Mat cast(const Cell& x, const Mat& type);  // a numeric class, 'logical', 'char'
Mat isvarname(const Mat& name); Mat isvarname(const Cell& name);
Mat iscellstr(const Mat& x); Mat iscellstr(const Cell& x);
Mat rows(const Mat& x); Mat rows(const Cell& x);
Mat columns(const Mat& x); Mat columns(const Cell& x);
Mat nnz(const Mat& x);               // the number of nonzero elements
// Sparse matrices (real): sparse(A), sparse(m, n), sparse(i, j, v[, m, n[, nzmax]])
// with duplicates summed; full, issparse, speye, spdiags(B, d, m, n), spones,
// spalloc(m, n, nz) and nonzeros (the stored elements as a column).
Mat sparse(const Mat& a); Mat sparse(const Mat& m, const Mat& n);
Mat sparse(const Mat& i, const Mat& j, const Mat& v);
Mat sparse(const Mat& i, const Mat& j, const Mat& v, const Mat& m, const Mat& n);
Mat sparse(const Mat& i, const Mat& j, const Mat& v, const Mat& m, const Mat& n, const Mat& nzmax);
Mat full(const Mat& x);
Mat issparse(const Mat& x);
Mat speye(const Mat& n); Mat speye(const Mat& m, const Mat& n);
Mat spdiags(const Mat& b, const Mat& d, const Mat& m, const Mat& n);
Mat spones(const Mat& x);
Mat spalloc(const Mat& m, const Mat& n); Mat spalloc(const Mat& m, const Mat& n, const Mat& nz);
Mat nonzeros(const Mat& x);
// [r, c, p] = size(x): the third dimension of a matrix is 1.
void size(const Mat& x, i_o_t, Mat& r, Mat& c, Mat& p);
void size(const Cell& x, i_o_t, Mat& r, Mat& c, Mat& p);

// ---- number theory and special functions (fns/numtheory.cpp) ----
// Generated code includes no <cmath>, so gamma(5.0) comes here; C++ code that
// includes <cmath> passes a matrix, or gets the C library's gamma (log-gamma).
Mat gamma(const Mat& x);
Mat factorial(const Mat& n);
Mat nchoosek(const Mat& n, const Mat& k);
Mat gcd(const Mat& a, const Mat& b);
Mat lcm(const Mat& a, const Mat& b);
// gcd(a, b, c, ...) and lcm(a, b, c, ...): of the first two, then with each next one.
template <class A, class B, class C, class... R, std::enable_if_t<zl::all_values<A, B, C, R...>, int> = 0>
Mat gcd(const A& a, const B& b, const C& c, const R&... rest) {
  return gcd(gcd(Mat(a), Mat(b)), Mat(c), rest...);
}
template <class A, class B, class C, class... R, std::enable_if_t<zl::all_values<A, B, C, R...>, int> = 0>
Mat lcm(const A& a, const B& b, const C& c, const R&... rest) {
  return lcm(lcm(Mat(a), Mat(b)), Mat(c), rest...);
}
Mat primes(const Mat& n);
Mat isprime(const Mat& x);
Mat nthroot(const Mat& x, const Mat& n);

// ---- further element-wise functions and sortrows (fns/elfun.cpp) ----
Mat erf(const Mat& x);
Mat erfc(const Mat& x);
Mat expm1(const Mat& x);
Mat log1p(const Mat& x);
Mat sinc(const Mat& x);
Mat nextpow2(const Mat& x);
Mat pow2(const Mat& x); Mat pow2(const Mat& f, const Mat& e);
void log2(const Mat& x, i_o_t, Mat& f, Mat& e);
Mat deg2rad(const Mat& x);
Mat rad2deg(const Mat& x);
Mat sortrows(const Mat& a); Mat sortrows(const Mat& a, const Mat& cols);
void sortrows(const Mat& a, i_o_t, Mat& s, Mat& k);
void sortrows(const Mat& a, const Mat& cols, i_o_t, Mat& s, Mat& k);

// ---- statistics, sorting, searching and rearranging (fns/sorting.cpp, fns/rearrange.cpp) ----
Mat median(const Mat& x); Mat median(const Mat& x, const Mat& dim);
Mat mode(const Mat& x); Mat mode(const Mat& x, const Mat& dim);
void mode(const Mat& x, i_o_t, Mat& m, Mat& f);  // f: how often m occurs
void mode(const Mat& x, const Mat& dim, i_o_t, Mat& m, Mat& f);
Mat std_(const Mat& x); Mat std_(const Mat& x, const Mat& opt); Mat std_(const Mat& x, const Mat& opt, const Mat& dim);
Mat var(const Mat& x); Mat var(const Mat& x, const Mat& opt); Mat var(const Mat& x, const Mat& opt, const Mat& dim);
Mat sort(const Mat& x); Mat sort(const Mat& x, const Mat& mode);
void sort(const Mat& x, i_o_t, Mat& s, Mat& k);
void sort(const Mat& x, const Mat& mode, i_o_t, Mat& s, Mat& k);
Cell sort(const Cell& x);
// find(x, n, 'last'): the last n; every form gives [r, c] or [r, c, v] too.
Mat find(const Mat& x); Mat find(const Mat& x, const Mat& n);
Mat find(const Mat& x, const Mat& n, const Mat& direction);
void find(const Mat& x, i_o_t, Mat& r, Mat& c);
void find(const Mat& x, const Mat& n, i_o_t, Mat& r, Mat& c);
void find(const Mat& x, const Mat& n, const Mat& direction, i_o_t, Mat& r, Mat& c);
void find(const Mat& x, i_o_t, Mat& r, Mat& c, Mat& v);
void find(const Mat& x, const Mat& n, i_o_t, Mat& r, Mat& c, Mat& v);
void find(const Mat& x, const Mat& n, const Mat& direction, i_o_t, Mat& r, Mat& c, Mat& v);
Mat diff(const Mat& x); Mat diff(const Mat& x, const Mat& k); Mat diff(const Mat& x, const Mat& k, const Mat& dim);
Mat fliplr(const Mat& x); Mat flipud(const Mat& x);
Cell fliplr(const Cell& x); Cell flipud(const Cell& x);
Mat circshift(const Mat& x, const Mat& n); Mat circshift(const Mat& x, const Mat& n, const Mat& dim);
Mat rot90(const Mat& x); Mat rot90(const Mat& x, const Mat& k);
Mat triu(const Mat& x); Mat triu(const Mat& x, const Mat& k);
Mat tril(const Mat& x); Mat tril(const Mat& x, const Mat& k);
Mat kron(const Mat& a, const Mat& b);

// ---- sets of numbers and of strings in cells (fns/sets.cpp) ----
Mat ismember(const Mat& a, const Mat& s);
void ismember(const Mat& a, const Mat& s, i_o_t, Mat& tf, Mat& loc);
Mat ismember(const Mat& a, const Cell& s); Mat ismember(const Cell& a, const Cell& s);
void ismember(const Mat& a, const Cell& s, i_o_t, Mat& tf, Mat& loc);
void ismember(const Cell& a, const Cell& s, i_o_t, Mat& tf, Mat& loc);
Mat ismember(const Cell& a, const Mat& s);  // ismember({'a', 'b'}, 'a')
void ismember(const Cell& a, const Mat& s, i_o_t, Mat& tf, Mat& loc);
Mat ismember(const Mat& a, const Mat& s, const Mat& rows);  // ismember(a, s, 'rows')
void ismember(const Mat& a, const Mat& s, const Mat& rows, i_o_t, Mat& tf, Mat& loc);
// unique, intersect, union_ and setdiff of numbers (with "rows": of rows) and
// of cells of strings; options ("rows", "stable", "first", "last") follow the
// operands, and [c, ia, ib] come back through i_o. Index answers are columns.
#define ZL_SET_FORMS(A)                                                                       \
  A unique(const A& x); A unique(const A& x, const Mat& o); A unique(const A& x, const Mat& o, const Mat& p); \
  void unique(const A& x, i_o_t, A& u, Mat& i);                                               \
  void unique(const A& x, const Mat& o, i_o_t, A& u, Mat& i);                                 \
  void unique(const A& x, const Mat& o, const Mat& p, i_o_t, A& u, Mat& i);                   \
  void unique(const A& x, i_o_t, A& u, Mat& i, Mat& j);                                       \
  void unique(const A& x, const Mat& o, i_o_t, A& u, Mat& i, Mat& j);                         \
  void unique(const A& x, const Mat& o, const Mat& p, i_o_t, A& u, Mat& i, Mat& j);           \
  A intersect(const A& a, const A& b); A intersect(const A& a, const A& b, const Mat& o);     \
  void intersect(const A& a, const A& b, i_o_t, A& c, Mat& ia);                               \
  void intersect(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia);                 \
  void intersect(const A& a, const A& b, i_o_t, A& c, Mat& ia, Mat& ib);                      \
  void intersect(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia, Mat& ib);        \
  A union_(const A& a, const A& b); A union_(const A& a, const A& b, const Mat& o);           \
  void union_(const A& a, const A& b, i_o_t, A& c, Mat& ia);                                  \
  void union_(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia);                    \
  void union_(const A& a, const A& b, i_o_t, A& c, Mat& ia, Mat& ib);                         \
  void union_(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia, Mat& ib);           \
  A setdiff(const A& a, const A& b); A setdiff(const A& a, const A& b, const Mat& o);         \
  void setdiff(const A& a, const A& b, i_o_t, A& c, Mat& ia);                                 \
  void setdiff(const A& a, const A& b, const Mat& o, i_o_t, A& c, Mat& ia);
ZL_SET_FORMS(Mat)
ZL_SET_FORMS(Cell)
#undef ZL_SET_FORMS

// ---- linear algebra (fns/linalg.cpp, over the linalg family) ----
Mat norm(const Mat& x); Mat norm(const Mat& x, const Mat& p);
Mat dot(const Mat& a, const Mat& b); Mat dot(const Mat& a, const Mat& b, const Mat& dim);
Mat cross(const Mat& a, const Mat& b); Mat cross(const Mat& a, const Mat& b, const Mat& dim);
Mat trace(const Mat& x);
Mat rank(const Mat& x);
Mat det(const Mat& x);
Mat inv(const Mat& x);
Mat pinv(const Mat& x);
Mat lu(const Mat& x);
void lu(const Mat& x, i_o_t, Mat& L, Mat& U);
void lu(const Mat& x, i_o_t, Mat& L, Mat& U, Mat& P);
Mat qr(const Mat& x); Mat qr(const Mat& x, const Mat& econ);
void qr(const Mat& x, i_o_t, Mat& Q, Mat& R);
void qr(const Mat& x, const Mat& econ, i_o_t, Mat& Q, Mat& R);
Mat chol(const Mat& x); void chol(const Mat& x, i_o_t, Mat& r, Mat& p);
Mat eig(const Mat& x);
void eig(const Mat& x, i_o_t, Mat& V, Mat& D);
Mat svd(const Mat& x); Mat svd(const Mat& x, const Mat& econ);
void svd(const Mat& x, i_o_t, Mat& U, Mat& S);
void svd(const Mat& x, i_o_t, Mat& U, Mat& S, Mat& V);
void svd(const Mat& x, const Mat& econ, i_o_t, Mat& U, Mat& S);
void svd(const Mat& x, const Mat& econ, i_o_t, Mat& U, Mat& S, Mat& V);

// ---- polynomials (fns/poly.cpp) ----
Mat polyfit(const Mat& x, const Mat& y, const Mat& n);
Mat polyval(const Mat& p, const Mat& x);
Mat roots(const Mat& p);
Mat trapz(const Mat& y); Mat trapz(const Mat& x, const Mat& y); Mat trapz(const Mat& x, const Mat& y, const Mat& dim);

// ---- function functions (fns/options.cpp, fns/optimize.cpp, fns/quadrature.cpp, fns/ode.cpp) ----
// Their first argument is a function handle or the name of a function.
Mat optimset(); Mat optimset(const Cell& args);
Mat optimget(const Mat& opts, const Mat& name); Mat optimget(const Mat& opts, const Mat& name, const Mat& fallback);
Mat odeset(); Mat odeset(const Cell& args);
Mat odeget(const Mat& opts, const Mat& name); Mat odeget(const Mat& opts, const Mat& name, const Mat& fallback);
// [x, fval, exitflag, output] = name(inputs...): each count of outputs, with and
// without the options.
#define ZL_SOLVER_FORMS(name, ...)                                                                   \
  Mat name(__VA_ARGS__); Mat name(__VA_ARGS__, const Mat& opts);                                      \
  void name(__VA_ARGS__, i_o_t, Mat& x, Mat& fval);                                                  \
  void name(__VA_ARGS__, i_o_t, Mat& x, Mat& fval, Mat& flag);                                       \
  void name(__VA_ARGS__, i_o_t, Mat& x, Mat& fval, Mat& flag, Mat& output);                          \
  void name(__VA_ARGS__, const Mat& opts, i_o_t, Mat& x, Mat& fval);                                 \
  void name(__VA_ARGS__, const Mat& opts, i_o_t, Mat& x, Mat& fval, Mat& flag);                      \
  void name(__VA_ARGS__, const Mat& opts, i_o_t, Mat& x, Mat& fval, Mat& flag, Mat& output);
ZL_SOLVER_FORMS(fzero, const Mat& f, const Mat& x0)
ZL_SOLVER_FORMS(fminbnd, const Mat& f, const Mat& a, const Mat& b)
ZL_SOLVER_FORMS(fminsearch, const Mat& f, const Mat& x0)
ZL_SOLVER_FORMS(fminunc, const Mat& f, const Mat& x0)
ZL_SOLVER_FORMS(fsolve, const Mat& f, const Mat& x0)
#undef ZL_SOLVER_FORMS
// quadgk(f, a, b, 'AbsTol', t, ...) and [q, err] = quadgk(...); integral likewise.
Mat quadgk(const Mat& f, const Mat& a, const Mat& b); Mat quadgk(const Mat& f, const Mat& a, const Mat& b, const Cell& rest);
void quadgk(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& err);
void quadgk(const Mat& f, const Mat& a, const Mat& b, const Cell& rest, i_o_t, Mat& q, Mat& err);
Mat integral(const Mat& f, const Mat& a, const Mat& b); Mat integral(const Mat& f, const Mat& a, const Mat& b, const Cell& rest);
// [q, ier, nfun, err] = quad(f, a, b, tol)
Mat quad(const Mat& f, const Mat& a, const Mat& b); Mat quad(const Mat& f, const Mat& a, const Mat& b, const Mat& tol);
void quad(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& ier);
void quad(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& ier, Mat& nfun);
void quad(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& ier, Mat& nfun, Mat& err);
void quad(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& ier);
void quad(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& ier, Mat& nfun);
void quad(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& ier, Mat& nfun, Mat& err);
// [q, nfun] = quadl(f, a, b, tol)
Mat quadl(const Mat& f, const Mat& a, const Mat& b); Mat quadl(const Mat& f, const Mat& a, const Mat& b, const Mat& tol);
void quadl(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& nfun);
void quadl(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& nfun);
// [q, nfun] = quadv(f, a, b, tol): f may give an array.
Mat quadv(const Mat& f, const Mat& a, const Mat& b); Mat quadv(const Mat& f, const Mat& a, const Mat& b, const Mat& tol);
void quadv(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& nfun);
void quadv(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& nfun);
// [t, y, te, ye, ie] = ode45(f, tspan, y0, options); sol = ode45(...) gives
// the structure (x, y, solver; xe, ye, ie with Events). ode23 likewise.
#define ZL_ODE_FORMS(name)                                                                                  \
  Mat name(const Mat& f, const Mat& tspan, const Mat& y0);                                                   \
  Mat name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts);                                  \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, i_o_t, Mat& t, Mat& y);                           \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, i_o_t, Mat& t, Mat& y, Mat& te);                  \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, i_o_t, Mat& t, Mat& y, Mat& te, Mat& ye);         \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, i_o_t, Mat& t, Mat& y, Mat& te, Mat& ye, Mat& ie); \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts, i_o_t, Mat& t, Mat& y);          \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts, i_o_t, Mat& t, Mat& y, Mat& te); \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts, i_o_t, Mat& t, Mat& y, Mat& te,  \
            Mat& ye);                                                                                        \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts, i_o_t, Mat& t, Mat& y, Mat& te,  \
            Mat& ye, Mat& ie);
ZL_ODE_FORMS(ode45)
ZL_ODE_FORMS(ode23)
#undef ZL_ODE_FORMS

// ---- interpolation (fns/interp.cpp) ----
// interp1(y, xi) and interp1(x, y, xi), then the method ("linear", "nearest",
// "previous", "next", "pchip", "spline") and "extrap" or the value outside.
Mat interp1(const Mat& y, const Mat& xi);
Mat interp1(const Mat& x, const Mat& y, const Mat& xi);
Mat interp1(const Mat& x, const Mat& y, const Mat& xi, const Mat& a);
Mat interp1(const Mat& x, const Mat& y, const Mat& xi, const Mat& a, const Mat& b);

// ---- strings (fns/strings.cpp, fns/strcompare.cpp) ----
Mat strcat(const Cell& args);
Mat strvcat(const Cell& args);
Mat char_(const Cell& args);     // char(a, b, ...) and char of a cell of strings
Mat strcmp(const Mat& a, const Mat& b); Mat strcmp(const Cell& a, const Mat& b);
Mat strcmp(const Mat& a, const Cell& b); Mat strcmp(const Cell& a, const Cell& b);
Mat strcmpi(const Mat& a, const Mat& b); Mat strcmpi(const Cell& a, const Mat& b);
Mat strcmpi(const Mat& a, const Cell& b); Mat strcmpi(const Cell& a, const Cell& b);
Mat strncmp(const Mat& a, const Mat& b, const Mat& n); Mat strncmp(const Cell& a, const Mat& b, const Mat& n);
Mat strncmp(const Mat& a, const Cell& b, const Mat& n); Mat strncmp(const Cell& a, const Cell& b, const Mat& n);
Mat strncmpi(const Mat& a, const Mat& b, const Mat& n); Mat strncmpi(const Cell& a, const Mat& b, const Mat& n);
Mat strncmpi(const Mat& a, const Cell& b, const Mat& n); Mat strncmpi(const Cell& a, const Cell& b, const Mat& n);
// strmatch(s, A, 'exact'): a column of the indices of the rows or texts of A that begin with s.
Mat strmatch(const Mat& s, const Mat& a); Mat strmatch(const Mat& s, const Mat& a, const Mat& exact);
Mat strmatch(const Mat& s, const Cell& a); Mat strmatch(const Mat& s, const Cell& a, const Mat& exact);
Mat upper(const Mat& s); Cell upper(const Cell& s);
Mat lower(const Mat& s); Cell lower(const Cell& s);
Mat strrep(const Mat& s, const Mat& from, const Mat& to);
Cell strrep(const Cell& s, const Mat& from, const Mat& to);
Mat strtrim(const Mat& s); Cell strtrim(const Cell& s);
Mat deblank(const Mat& s); Cell deblank(const Cell& s);
Mat blanks(const Mat& n);
Mat findstr(const Mat& a, const Mat& b);
Mat strfind(const Mat& s, const Mat& pattern); Cell strfind(const Cell& s, const Mat& pattern);
Mat strtok(const Mat& s); Mat strtok(const Mat& s, const Mat& delim);
void strtok(const Mat& s, i_o_t, Mat& tok, Mat& rest);
void strtok(const Mat& s, const Mat& delim, i_o_t, Mat& tok, Mat& rest);
// strtok of each text of a cell: cells of the tokens and of the rests.
namespace zl {
void cell_tokens(const Cell& s, const Mat* delim, Cell& tok, Cell& rest);
}
Cell strtok(const Cell& s); Cell strtok(const Cell& s, const Mat& delim);
template <class A, class B> void strtok(const Cell& s, i_o_t, A& tok, B& rest) {
  Cell t, r;
  zl::cell_tokens(s, nullptr, t, r);
  zl::put_output(tok, t);
  zl::put_output(rest, r);
}
template <class A, class B> void strtok(const Cell& s, const Mat& delim, i_o_t, A& tok, B& rest) {
  Cell t, r;
  zl::cell_tokens(s, &delim, t, r);
  zl::put_output(tok, t);
  zl::put_output(rest, r);
}
// The double overloads keep isspace(32.0) away from the C library's isspace(int).
Mat isspace(const Mat& s); Mat isspace(double c);
Mat isletter(const Mat& s);
Mat isdigit(const Mat& s); Mat isdigit(double c);

// ---- cells of strings and numbers (fns/cellstr.cpp) ----
// strsplit(s, delims, 'CollapseDelimiters', false); strjoin with a delimiter
// for each gap; cellstr of the rows of a char matrix.
Cell strsplit(const Mat& s); Cell strsplit(const Mat& s, const Mat& delim);
Cell strsplit(const Mat& s, const Cell& delims);
Cell strsplit(const Mat& s, const Mat& delim, const Mat& name, const Mat& value);
Cell strsplit(const Mat& s, const Cell& delims, const Mat& name, const Mat& value);
Mat strjoin(const Cell& c); Mat strjoin(const Cell& c, const Mat& delim);
Mat strjoin(const Cell& c, const Cell& delims);
Cell cellstr(const Mat& s); Cell cellstr(const Cell& c);
Cell num2cell(const Mat& x);

// ---- regular expressions (fns/regex.cpp), on PCRE2 ----
// [o1, o2, ...] = regexp(s, pat, options...): the outputs come in M's order
// (start, end, token extents, match, tokens, names, split) or in the order of
// the selector options ('match', 'tokens', ...); cells and the names output
// (a structure array, an element for each match) come back held by the
// matrices. A cell of texts gives a cell of answers. regexpi ignores case.
namespace zl {
std::vector<Mat> regexp_outputs(const Mat& s, const Mat& pattern, const Cell& options, int nout,
                                bool icase, const char* who);
}
Mat regexp(const Mat& s, const Mat& pattern, const Cell& options);
Mat regexpi(const Mat& s, const Mat& pattern, const Cell& options);
template <class... O> void regexp(const Mat& s, const Mat& pattern, const Cell& options, i_o_t, O&&... outs) {
  std::vector<Mat> v = zl::regexp_outputs(s, pattern, options, int(sizeof...(O)), false, "regexp");
  std::size_t k = 0;
  (zl::put_output(outs, v[k++]), ...);
}
template <class... O> void regexpi(const Mat& s, const Mat& pattern, const Cell& options, i_o_t, O&&... outs) {
  std::vector<Mat> v = zl::regexp_outputs(s, pattern, options, int(sizeof...(O)), true, "regexpi");
  std::size_t k = 0;
  (zl::put_output(outs, v[k++]), ...);
}
// regexprep(s, pat, rep, options...): pat and rep may be cells of texts.
Mat regexprep(const Mat& s, const Mat& pattern, const Mat& rep);
Mat regexprep(const Mat& s, const Mat& pattern, const Mat& rep, const Cell& options);
Cell regexprep(const Cell& s, const Mat& pattern, const Mat& rep);
Cell regexprep(const Cell& s, const Mat& pattern, const Mat& rep, const Cell& options);

// ---- conversions between numbers and text (fns/convert.cpp) ----
Mat num2str(const Mat& x); Mat num2str(const Mat& x, const Mat& arg);
Mat int2str(const Mat& x);
Mat mat2str(const Mat& x); Mat mat2str(const Mat& x, const Mat& precision);
Mat str2num(const Mat& s);
void str2num(const Mat& s, i_o_t, Mat& x, Mat& ok);  // ok: whether the text read as numbers
Mat str2double(const Mat& s); Mat str2double(const Cell& s);
Mat sprintf(const Cell& args);  // sprintf(fmt, ...)
Mat dec2bin(const Mat& x); Mat dec2bin(const Mat& x, const Mat& len);
Mat bin2dec(const Mat& s); Mat bin2dec(const Cell& s);
Mat dec2hex(const Mat& x); Mat dec2hex(const Mat& x, const Mat& len);
Mat hex2dec(const Mat& s); Mat hex2dec(const Cell& s);
// dec2base(x, base, len): base 2 to 36, or the text of the digit symbols.
Mat dec2base(const Mat& x, const Mat& base); Mat dec2base(const Mat& x, const Mat& base, const Mat& len);
Mat base2dec(const Mat& s, const Mat& base); Mat base2dec(const Cell& s, const Mat& base);

// ---- files, messages and time (fns/files.cpp, fns/time.cpp) ----
// fprintf(fmt, ...) writes to standard output, fprintf(fid, fmt, ...) to a file
// id from fopen (1 standard output, 2 standard error); both return nothing.
// These and error and warning take all their arguments as one cell.
// n = fprintf(...) and n = printf(...) also give the count of bytes written.
void fprintf(const Cell& args);
Mat fprintf_count(const Cell& args);
Mat printf_count(const Cell& args);
Mat fopen(const Mat& name); Mat fopen(const Mat& name, const Mat& mode);
void fopen(const Mat& name, const Mat& mode, i_o_t, Mat& fid, Mat& msg);
Mat fclose(const Mat& fid);
Mat fgetl(const Mat& fid); Mat fgetl(const Mat& fid, const Mat& len);
Mat fgets(const Mat& fid); Mat fgets(const Mat& fid, const Mat& len);
void printf(const Cell& args);   // printf(fmt, ...): fprintf to standard output
void puts(const Mat& s);         // the text as it stands, no format
void fputs(const Mat& fid, const Mat& s);
void fdisp(const Mat& fid, const Mat& x); void fdisp(const Mat& fid, const Cell& x);
Mat fflush(const Mat& fid);
void error(const Cell& args);  // returns only for an empty message
void warning(const Cell& args);
// s = warning(...): the state before the call of the identifier it names.
Mat warning_state(const Cell& args);
Mat tic();
Mat toc(); Mat toc(const Mat& id);
void toc_show();                // toc as a statement: "Elapsed time is 0.5 seconds."
void toc_show(const Mat& id);
Mat clock_();
Mat etime(const Mat& t1, const Mat& t0);
Mat cputime();

// ---- formatted reading (fns/scan.cpp) ----
// sscanf(str, fmt, size) and fscanf(fid, fmt, size): the format is used over
// and over while text remains; size is n, Inf or [m n] (n may be Inf);
// [x, count, errmsg] come back through i_o.
Mat sscanf(const Mat& str, const Mat& fmt); Mat sscanf(const Mat& str, const Mat& fmt, const Mat& size);
void sscanf(const Mat& str, const Mat& fmt, i_o_t, Mat& x, Mat& count);
void sscanf(const Mat& str, const Mat& fmt, i_o_t, Mat& x, Mat& count, Mat& msg);
void sscanf(const Mat& str, const Mat& fmt, const Mat& size, i_o_t, Mat& x, Mat& count);
void sscanf(const Mat& str, const Mat& fmt, const Mat& size, i_o_t, Mat& x, Mat& count, Mat& msg);
Mat fscanf(const Mat& fid, const Mat& fmt); Mat fscanf(const Mat& fid, const Mat& fmt, const Mat& size);
void fscanf(const Mat& fid, const Mat& fmt, i_o_t, Mat& x, Mat& count);
void fscanf(const Mat& fid, const Mat& fmt, i_o_t, Mat& x, Mat& count, Mat& msg);
void fscanf(const Mat& fid, const Mat& fmt, const Mat& size, i_o_t, Mat& x, Mat& count);
void fscanf(const Mat& fid, const Mat& fmt, const Mat& size, i_o_t, Mat& x, Mat& count, Mat& msg);

// textscan(fid or text, fmt, n, "Delimiter", d, "HeaderLines", h, ...): a
// row of columns, numbers for %f %d %u %n (as double) and cells of strings
// for %s %q %c (fns/textscan.cpp).
Cell textscan(const Mat& source); Cell textscan(const Mat& source, const Mat& fmt);
Cell textscan(const Mat& source, const Mat& fmt, const Cell& options);

// [a, b, ...] = strread(text, fmt, n, "delimiter", d, ...): M's legacy word
// reader, a column for each conversion of the format (cells for %s, int32
// for %d and %u); textread(file, fmt, n, "headerlines", h, ...) reads a
// file so (fns/strread.cpp).
namespace zl {
std::vector<Mat> strread_outputs(const Mat& str, const Mat& fmt, const Cell& options, int nout);
std::vector<Mat> textread_outputs(const Mat& file, const Mat& fmt, const Cell& options, int nout);
}  // namespace zl
#define ZL_WORD_READER(NAME)                                                                         \
  Mat NAME(const Mat& source); Mat NAME(const Mat& source, const Mat& fmt, const Cell& options);      \
  template <class... O> void NAME(const Mat& source, const Mat& fmt, const Cell& options, i_o_t, O&&... outs) { \
    std::vector<Mat> v = zl::NAME##_outputs(source, fmt, options, int(sizeof...(O)));                \
    std::size_t k = 0;                                                                               \
    (zl::put_output(outs, v[k++]), ...);                                                             \
  }                                                                                                  \
  template <class... O> void NAME(const Mat& source, i_o_t, O&&... outs) {                           \
    NAME(source, TM("%f"), Cell(), i_o, std::forward<O>(outs)...);                                  \
  }
ZL_WORD_READER(strread)
ZL_WORD_READER(textread)
#undef ZL_WORD_READER

// ---- binary files and the file position (fns/binary.cpp) ----
// fread(fid, size, precision): size n, Inf, [m n] or [m Inf]; precision
// "uint8" (the default), "int16", "double", ..., "*char" or "uint8=>char"
// (characters; every other type reads as double). [x, count] through i_o.
Mat fread(const Mat& fid); Mat fread(const Mat& fid, const Mat& size);
Mat fread(const Mat& fid, const Mat& size, const Mat& precision);
void fread(const Mat& fid, i_o_t, Mat& x, Mat& count);
void fread(const Mat& fid, const Mat& size, i_o_t, Mat& x, Mat& count);
void fread(const Mat& fid, const Mat& size, const Mat& precision, i_o_t, Mat& x, Mat& count);
Mat fwrite(const Mat& fid, const Mat& data); Mat fwrite(const Mat& fid, const Mat& data, const Mat& precision);
Mat feof(const Mat& fid);
void frewind(const Mat& fid);
Mat ftell(const Mat& fid);
Mat fseek(const Mat& fid, const Mat& offset); Mat fseek(const Mat& fid, const Mat& offset, const Mat& origin);

// ---- delimited text files (fns/delimited.cpp) ----
// dlmread(file, sep, r0, c0) or dlmread(file, sep, [r0 c0 r1 c1]), counted
// from 0; dlmwrite(file, x, sep or "delimiter", d, "precision", p, "-append").
Mat dlmread(const Mat& file); Mat dlmread(const Mat& file, const Mat& sep);
Mat dlmread(const Mat& file, const Mat& sep, const Mat& range);
Mat dlmread(const Mat& file, const Mat& sep, const Mat& r0, const Mat& c0);
Mat csvread(const Mat& file); Mat csvread(const Mat& file, const Mat& r0, const Mat& c0);
void dlmwrite(const Mat& file, const Mat& x); void dlmwrite(const Mat& file, const Mat& x, const Cell& options);
void csvwrite(const Mat& file, const Mat& x);
Mat importdata(const Mat& file);

// ---- files and folders (fns/folders.cpp) ----
// The _cmd forms are the statements that take no result (mkdir d, ls *.m):
// mkdir warns about an existing folder, the others stop at a failure, ls
// prints, as does dir. [status, msg, msgid] come back through i_o.
Mat fullfile(const Cell& parts);
Mat fileparts(const Mat& file);
void fileparts(const Mat& file, i_o_t, Mat& dir, Mat& name);
void fileparts(const Mat& file, i_o_t, Mat& dir, Mat& name, Mat& ext);
Mat mkdir(const Mat& dir); Mat mkdir(const Mat& parent, const Mat& dir);
void mkdir(const Mat& dir, i_o_t, Mat& status, Mat& msg);
void mkdir(const Mat& dir, i_o_t, Mat& status, Mat& msg, Mat& id);
void mkdir(const Mat& parent, const Mat& dir, i_o_t, Mat& status, Mat& msg);
void mkdir(const Mat& parent, const Mat& dir, i_o_t, Mat& status, Mat& msg, Mat& id);
void mkdir_cmd(const Mat& dir); void mkdir_cmd(const Mat& parent, const Mat& dir);
Mat rmdir(const Mat& dir); Mat rmdir(const Mat& dir, const Mat& opt);
void rmdir(const Mat& dir, i_o_t, Mat& status, Mat& msg);
void rmdir(const Mat& dir, i_o_t, Mat& status, Mat& msg, Mat& id);
void rmdir(const Mat& dir, const Mat& opt, i_o_t, Mat& status, Mat& msg);
void rmdir(const Mat& dir, const Mat& opt, i_o_t, Mat& status, Mat& msg, Mat& id);
void rmdir_cmd(const Mat& dir); void rmdir_cmd(const Mat& dir, const Mat& opt);
Mat copyfile(const Mat& from, const Mat& to);
void copyfile(const Mat& from, const Mat& to, i_o_t, Mat& status, Mat& msg);
void copyfile(const Mat& from, const Mat& to, i_o_t, Mat& status, Mat& msg, Mat& id);
void copyfile_cmd(const Mat& from, const Mat& to);
Mat movefile(const Mat& from, const Mat& to);
void movefile(const Mat& from, const Mat& to, i_o_t, Mat& status, Mat& msg);
void movefile(const Mat& from, const Mat& to, i_o_t, Mat& status, Mat& msg, Mat& id);
void movefile_cmd(const Mat& from, const Mat& to);
void deleteM(const Mat& file);   // delete(file) and delete *.tmp: every file the pattern names
Mat isfile(const Mat& f); Mat isfile(const Cell& f);
Mat isfolder(const Mat& f); Mat isfolder(const Cell& f);
Mat isdir(const Mat& f);
Mat tempdir();
Mat tempname(); Mat tempname(const Mat& dir); Mat tempname(const Mat& dir, const Mat& prefix);
Mat ls(); Mat ls(const Cell& args);
void ls_cmd(const Cell& args);
Mat dir(); Mat dir(const Mat& target);  // a structure array, one element a name
void dir_cmd(); void dir_cmd(const Mat& target);

// ---- the program's surroundings (fns/system.cpp) ----
// system(cmd) runs the text through the shell, its output shared;
// [status, output] = system(cmd) captures the output. unix is the same.
Mat system(const Mat& command); void system(const Mat& command, i_o_t, Mat& status, Mat& output);
Mat unix(const Mat& command); void unix(const Mat& command, i_o_t, Mat& status, Mat& output);
Mat getenv(const Mat& name);
Mat filesep(); Mat filesep(const Mat& which);
Mat pathsep();
Mat ispc(); Mat isunix(); Mat ismac();
void setenv(const Mat& name); void setenv(const Mat& name, const Mat& value);
Mat input(const Mat& prompt); Mat input(const Mat& prompt, const Mat& mode);
// The breakpoint commands dbstop and dbclear have nothing to stop in compiled code.
void dbstop(const Cell& args);
void dbclear(const Cell& args);
void beep();
// mfilename: the translator passes the path of the calling M-file first.
Mat mfilename(const Mat& path); Mat mfilename(const Mat& path, const Mat& option);

// ---- dates (fns/dates.cpp) ----
// Serial day numbers (1 is 1-Jan-0000) and date vectors [y mo d h mi s].
Mat datenum(const Mat& x); Mat datenum(const Mat& x, const Mat& format);
Mat datenum(const Mat& y, const Mat& mo, const Mat& d);
Mat datenum(const Mat& y, const Mat& mo, const Mat& d, const Mat& h);
Mat datenum(const Mat& y, const Mat& mo, const Mat& d, const Mat& h, const Mat& mi);
Mat datenum(const Mat& y, const Mat& mo, const Mat& d, const Mat& h, const Mat& mi, const Mat& s);
Mat datevec(const Mat& x); Mat datevec(const Mat& x, const Mat& format);
// [y, mo, d, ...] = datevec(x): the columns, as many as asked for.
namespace zl { void date_columns(const Mat& v, Mat* const* outs, int n); }
template <class... O> void datevec(const Mat& x, i_o_t, Mat& y, O&... rest) {
  Mat* outs[] = {&y, &rest...};
  zl::date_columns(datevec(x), outs, int(sizeof...(O)) + 1);
}
template <class... O> void datevec(const Mat& x, const Mat& format, i_o_t, Mat& y, O&... rest) {
  Mat* outs[] = {&y, &rest...};
  zl::date_columns(datevec(x, format), outs, int(sizeof...(O)) + 1);
}
Mat datestr(const Mat& x); Mat datestr(const Mat& x, const Mat& format);
Mat weekday(const Mat& d); Mat weekday(const Mat& d, const Mat& form);
void weekday(const Mat& d, i_o_t, Mat& n, Mat& name);
void weekday(const Mat& d, const Mat& form, i_o_t, Mat& n, Mat& name);
Mat now();
Mat date();
// ---- checks of values (fns/assert.cpp, fns/validate.cpp) ----
// assert(...) is written assertM((CL(text),...)): the translator puts the text
// of the arguments first, for the message that names them.
void assertM(const Cell& args);
// validatestring(str, strarray, funcname, varname, position) and
// validateattributes(A, classes, attributes, funcname, varname, argidx): the
// arguments after the third come as one cell.
Mat validatestring(const Mat& str, const Cell& strarray, const Cell& rest);
void validateattributes(const Mat& a, const Cell& classes, const Cell& attributes, const Cell& rest);

// ---- argument checks of the running function (fns/argcheck.cpp) ----
void narginchk(const Mat& lo, const Mat& hi);
void nargoutchk(const Mat& lo, const Mat& hi);
Mat nargchk(const Mat& lo, const Mat& hi, const Mat& n);  // the message, or '' when n fits
void print_usage(const Mat& name);  // the translator passes the caller's name

// ---- session commands (fns/commands.cpp) ----
// format long, format short and format alone.
void format(); void format(const Mat& mode);
// pause(t) (written pauseM) sleeps t seconds, pause alone reads one character
// of the input; more on/off, clc and echo on/off have nothing to do in a
// compiled program.
void pauseM(); void pauseM(const Mat& t);
// waitforbuttonpress waits as pause alone does; the key read gives 1, as a key
// pressed in a figure does.
Mat waitforbuttonpress();
void more(); void more(const Mat& state);
void clc();
void echo(); void echo(const Mat& state);
void type(const Mat& name);      // prints a file (an M-file under its heading)
void type(const Cell& names);
Mat cd(); Mat cd(const Mat& dir); // the working directory before the change
Mat pwd();
void addpath(const Cell& folders); void rmpath(const Cell& folders);  // addpath((CL(a),b))
Mat genpath(const Mat& dir);
// clear x y: each variable holds no value until it is assigned again (a
// number goes back to 0, a structure to no fields set); clear('x', 'y') finds
// the variables by name. For clear and clear all the translator names every
// variable of the function: clear(nop_M,a,b,k,s).
namespace zl {
template <class V> void clear_any(V& v) {
  if constexpr (std::is_arithmetic<V>::value) v = 0;
  else if constexpr (std::is_convertible<const V&, Mat>::value || std::is_convertible<const V&, Cell>::value)
    v.clear_value();
  else v = V();
}
}  // namespace zl
template <class V, class... R> void clear(V& v, R&... rest) {
  zl::clear_any(v);
  (zl::clear_any(rest), ...);
}
template <class... V> void clear(zl::nop_t, V&... vars) { (zl::clear_any(vars), ...); }
void clear_names(const std::vector<Mat>& names);
template <class... R> void clear(const Mat& name, const R&... rest) { clear_names({name, Mat(rest)...}); }

// ---- integer classes and single (fns/integers.cpp) ----
// The conversions to each numeric class, int8(x) ... uint64(x), single(x);
// ZL_NUMERIC_CLASSES(X) applies X to each class name.
#define ZL_NUMERIC_CLASSES(X) X(int8) X(uint8) X(int16) X(uint16) X(int32) X(uint32) X(int64) X(uint64) X(single)
#define ZL_CLASS_CONSTRUCTOR(NAME) Mat NAME(); Mat NAME(const Mat& x);
ZL_NUMERIC_CLASSES(ZL_CLASS_CONSTRUCTOR)
#undef ZL_CLASS_CONSTRUCTOR
Mat intmax(); Mat intmax(const Mat& cls);   // intmax('int16'), intmax(int8(1))
Mat intmin(); Mat intmin(const Mat& cls);
Mat idivide(const Mat& a, const Mat& b); Mat idivide(const Mat& a, const Mat& b, const Mat& op);
Mat typecast(const Mat& x, const Mat& cls);

// ---- images (fns/images.cpp): PNG files as uint8, uint16 or logical arrays ----
Mat imread(const Mat& file); Mat imread(const Mat& file, const Mat& fmt);
void imread(const Mat& file, i_o_t, Mat& img, Mat& map);
void imread(const Mat& file, i_o_t, Mat& img, Mat& map, Mat& alpha);
void imread(const Mat& file, const Mat& fmt, i_o_t, Mat& img, Mat& map);
void imread(const Mat& file, const Mat& fmt, i_o_t, Mat& img, Mat& map, Mat& alpha);
void imwrite(const Cell& args);  // imwrite(img, 'f.png'), imwrite(img, 'f.png', 'Alpha', a)
Mat rgb2gray(const Mat& rgb);
Mat im2double(const Mat& img); Mat im2double(const Mat& img, const Mat& type);  // type 'indexed'

// ---- bit operations (fns/bitops.cpp) ----
Mat bitand_(const Mat& a, const Mat& b);
Mat bitor_(const Mat& a, const Mat& b);
Mat bitxor(const Mat& a, const Mat& b);
Mat bitshift(const Mat& a, const Mat& n);

// ---- constants (fns/constants.cpp): pi, pi(n), pi(r,c) and the same for each ----
#define ZL_CONSTANT(NAME) Mat NAME(); Mat NAME(const Mat& n); Mat NAME(const Mat& r, const Mat& c);
ZL_CONSTANT(pi)
ZL_CONSTANT(flintmax)
ZL_CONSTANT(Inf)
ZL_CONSTANT(inf)
ZL_CONSTANT(NaN)
ZL_CONSTANT(nan)
ZL_CONSTANT(realmax)
ZL_CONSTANT(realmin)
#undef ZL_CONSTANT
Mat eps(); Mat eps(const Mat& x); Mat eps(const Mat& r, const Mat& c);
Mat i(); Mat j();


// ---- structures (fns/structfns.cpp) ----
Mat struct_();
Mat struct_(const Cell& args);  // struct('a', 1, 'b', {1, 2})
Mat isstruct(const Mat& x); Mat isstruct(const Cell& x);
Mat isfield(const Mat& s, const Mat& names); Mat isfield(const Mat& s, const Cell& names);
Cell fieldnames(const Mat& s);
Mat numfields(const Mat& s);
Mat rmfield(const Mat& s, const Mat& names); Mat rmfield(const Mat& s, const Cell& names);
Mat setfield(const Mat& s, const Mat& name, const Mat& v);
Mat setfield(const Mat& s, const Mat& name, const Cell& v);
Mat getfield(const Mat& s, const Mat& name);
Mat orderfields(const Mat& s);
Cell struct2cell(const Mat& s);
Mat cell2struct(const Cell& c, const Mat& fields); Mat cell2struct(const Cell& c, const Cell& fields);
Mat cell2struct(const Cell& c, const Mat& fields, const Mat& dim);
Mat cell2struct(const Cell& c, const Cell& fields, const Mat& dim);

// ---- linear indices and subscripts (fns/subscripts.cpp) ----
Mat sub2ind(const Mat& dims, const Cell& subs);  // sub2ind(dims, i, j, ...): sub2ind(dims,(CL(i),j))
namespace zl {
std::vector<Mat> ind2sub_list(const Mat& dims, const Mat& ind, std::size_t n);
}
Mat ind2sub(const Mat& dims, const Mat& ind);
template <class... O> void ind2sub(const Mat& dims, const Mat& ind, i_o_t, O&&... outs) {
  std::vector<Mat> values = zl::ind2sub_list(dims, ind, sizeof...(outs));
  std::size_t k = 0;
  (zl::put_output(outs, values[k++]), ...);
}

// ---- deal (fns/deal.cpp) ----
// [a, b] = deal(x, y) gives each output its input, [a, b] = deal(x) every
// output x; [s.f] = deal(x, y) gives the field of each element of s its
// value: deal((CL(x),y),i_o,FL(s,"f")).
namespace zl {
void deal_count(std::size_t in, std::size_t out);  // M's error unless in is 1 or out
struct field_list {
  Mat* s;
  const char* name;
};
}  // namespace zl
Mat deal(const Cell& args);
template <class... O> void deal(const Cell& args, i_o_t, O&&... outs) {
  zl::deal_count(args.numel(), sizeof...(outs));
  std::size_t k = 0;
  (zl::put_output(outs, args.re()[args.numel() == 1 ? 0 : k++]), ...);
}
void deal(const Cell& args, i_o_t, zl::field_list out);
inline zl::field_list FL(Mat& s, const char* name) { return {&s, name}; }

// ---- inputParser (fns/inputparser.cpp) ----
// p = inputParser: a handle object; the add functions and parse change it in
// place, and p.addRequired(...), p.parse(...) call them as methods.
Mat inputParser();
void addRequired(const Mat& p, const Mat& name); void addRequired(const Mat& p, const Mat& name, const Mat& val);
void addOptional(const Mat& p, const Mat& name, const Mat& def);
void addOptional(const Mat& p, const Mat& name, const Mat& def, const Mat& val);
void addParameter(const Mat& p, const Mat& name, const Mat& def);
void addParameter(const Mat& p, const Mat& name, const Mat& def, const Mat& val);
void addParamValue(const Mat& p, const Mat& name, const Mat& def);
void addParamValue(const Mat& p, const Mat& name, const Mat& def, const Mat& val);
void addSwitch(const Mat& p, const Mat& name);
void parse(const Mat& p, const Cell& args);

// ---- errors (fns/errors.cpp; error and try_frame are declared with the core) ----
Mat lasterr();                 // the message of the last error caught
void rethrow(const Mat& err);  // raises the error of a structure as catch err gave it
void throwAsCaller(const Mat& err);  // the same, under MATLAB's name

// ---- the numeric builtins of signals, grids, special matrices and more ----
#include "fns/numeric.h"
