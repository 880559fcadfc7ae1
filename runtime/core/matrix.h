// The matrix class of zorlib: column-major storage with copy-on-write sharing,
// an inline 1x1 value, flags for strings and logicals, and M's indexing.
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/perthread.h"
#include "base/rterror.h"

#ifndef ZRLIB
#define ZRLIB 0
#endif
#if ZRLIB == 1
typedef float m_type;
#else
typedef double m_type;
#endif

template <class T> class M;
typedef M<m_type> Mat;         // a numeric, string or logical value
typedef M<M<m_type> > Cell;    // a cell array: its elements are matrices

namespace zl {

// F_UNSET: a named variable that holds no value yet, or that clear emptied.
// F_DIAG and F_PERM: a diagonal matrix (eye, diag of a vector) and the
// permutation matrix of lu, which M displays under a heading of their own.
// The kind flags of a value. They are a full word, not a byte: the scalar fast
// paths write a value's flags and read them back (or test two values' flags
// together) at once, and a wide read of a byte just written would stall.
typedef unsigned flags_t;
enum : flags_t {
  F_STR = 1, F_LOG = 2, F_CPX = 4, F_RANGE = 8, F_UNSET = 16, F_DIAG = 32, F_PERM = 64
};
// The kinds that any write to a value ends.
enum : flags_t { F_WRITE_ENDS = F_RANGE | F_UNSET | F_DIAG | F_PERM };
// The numeric class of a value other than double (zl::nclass, core/classes.h)
// in four bits: zero is double, so that every number path, which tests the
// flags, sees a class tag as a kind of its own and leaves the value to the
// class-aware paths. F_ELEM: the flags that say what an element is, which a
// selection of elements keeps.
enum : flags_t { F_CLS_SHIFT = 8, F_CLS = flags_t(15) << F_CLS_SHIFT };
enum : flags_t { F_ELEM = F_STR | F_LOG | F_CLS };

// The live named variables, so that exist can tell whether a program
// variable holds a value and clear('x') can find it: each entry points at the
// variable's kind flags, and at the variable with the function that clears it.
// Variables end in the opposite order to the one they were made in, so adding
// and dropping are inline pushes and pops of a plain array; being zero until
// first used, the list serves variables made before main starts.
struct named_entry {
  const char* name;
  const flags_t* flags;
  void* object;
  void (*wipe)(void*);
};
struct named_list_t {
  named_entry* v;
  std::size_t n, cap;
};
extern ZV_PER_THREAD named_list_t named_list;
void named_grow();                         // room for one more entry
void named_remove(const flags_t* flags);   // an entry that is not the last one
inline void named_add(const char* name, const flags_t* flags, void* object, void (*wipe)(void*)) {
  if (named_list.n == named_list.cap) named_grow();
  named_list.v[named_list.n++] = {name, flags, object, wipe};
}
inline void named_drop(const flags_t* flags) {
  if (named_list.n && named_list.v[named_list.n - 1].flags == flags) --named_list.n;
  else named_remove(flags);
}
// True when the most recently made live variable called `name` holds a value.
bool named_set(const char* name);
// Clears the most recently made live variable called `name`, if there is one.
void named_clear(const char* name);

// The base of the expression objects that the arithmetic and comparison
// operators build (core/expr.h).
struct expr_tag {};
template <class E> using is_expr = std::is_base_of<expr_tag, E>;

// The allocator of matrix storage: new elements are default-initialised, so
// numbers are left unwritten and a result that writes every element (an
// elementwise operation, a concatenation, an index) pays no pass to zero them
// first. Storage that must read as zeros is filled explicitly (M::alloc).
template <class T> struct default_init : std::allocator<T> {
  template <class U> struct rebind { using other = default_init<U>; };
  default_init() = default;
  template <class U> default_init(const default_init<U>&) noexcept {}
  template <class U> void construct(U* p) noexcept(std::is_nothrow_default_constructible<U>::value) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A> void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
template <class T> using store_vec = std::vector<T, default_init<T> >;

// Shared heap storage of a matrix with more than one element.
template <class T> struct store_t {
  int refs = 1;
  store_vec<T> re, im;
};

// The colon that selects a whole dimension: x(:,1) is written x(c_p,1).
struct c_p_t {};
// The empty literal []; assigning it to an indexed part deletes that part.
struct nop_t {};

struct idx_t;

// A cell, a structure (array), a function handle or a sparse matrix held as
// one value by a matrix. A cell or a structure (array) held so is how a cell
// becomes an element of another cell ({1, {2}}) and how a variable holds a
// value of any kind. Reference counted; the matrix itself stays 0x0, so
// numeric code that is handed such a value sees an empty matrix.
enum class box_kind : unsigned char { cell, strct, handle, sparse };
struct box_t {
  int refs = 1;
  box_kind kind;
  explicit box_t(box_kind k) : kind(k) {}
};
void box_hold(box_t* b);
void box_drop(box_t* b);

// The extents of an array of more than two dimensions (docs/values.md, "N-d
// arrays"): d holds every extent, the last one not 1. The matrix keeps its
// rows in m_ and the product of the other extents in n_, so that code which
// sees only two dimensions sees the array as M folds it (A(i,j) of a 2x3x2
// array reaches 2x6). Shared by copies and never changed once made.
struct nd_t {
  int refs = 1;
  std::vector<int> d;
};
inline void nd_drop(nd_t* s) {
  if (--s->refs == 0) delete s;
}
Mat boxed(const Cell& c);           // a matrix value that holds c
const Cell& unboxed(const Mat& x);  // the cell x holds (held_cell(x))
double box_extent(const Mat& x, int k);  // size(x, k) of a held value (k 0: numel)
bool held_cell(const Mat& x);
bool held_struct(const Mat& x);
// The cell a value holds, for reading (M's error for any other value), and
// for writing: unshared, an unset or empty matrix becoming an empty cell.
const Cell& cell_to_read(const Mat& x);
Cell& cell_for_write(Mat& x);
template <class T> struct sub_ref;
template <class T> struct subs_ref;
template <class T> struct brace_ref;
// "warning: 'matrix' object indexed with empty index list" for x(); none for
// an empty kind.
void empty_index_warning(const char* kind);
// f() of a value that holds a function handle: the call without inputs.
Mat call_without_inputs(const Mat& f);

// The real part of a matrix as the member r: k.r reads and updates the first
// element (loop counters: k.r<=9.0, k.r+=2.0); r(i), r(i,j) and r() are the
// elements themselves (1-based), writable after the data is made unshared.
template <class T> struct rpart {
  T s{};  // the value of a 1x1 matrix, stored inline
  operator T() const { return cref(0); }
  rpart& operator=(const T& v) { ref(0) = v; return *this; }
  rpart& operator+=(const T& v) { ref(0) += v; return *this; }
  rpart& operator-=(const T& v) { ref(0) -= v; return *this; }
  rpart& operator*=(const T& v) { ref(0) *= v; return *this; }
  rpart& operator/=(const T& v) { ref(0) /= v; return *this; }
  rpart& operator++() { ++ref(0); return *this; }
  rpart& operator--() { --ref(0); return *this; }
  T operator++(int) { return ref(0)++; }
  T operator--(int) { return ref(0)--; }
  T& operator()() { return ref(0); }
  T& operator()(double i) {
    // An existing element of unshared data is reached inline (v.r(k) in
    // scalar loops); a write ends the value's life as a range.
    M<T>& x = self();
    if (i >= 1 && i <= double(x.numel()) && i == double(std::size_t(i)) &&
        (!x.p_ || x.p_->refs == 1)) {
      x.fl_ &= ~F_WRITE_ENDS;
      return (x.p_ ? x.p_->re.data() : &s)[std::size_t(i) - 1];
    }
    return ref(lin(i));
  }
  T& operator()(double i, double j) { return ref(lin(i, j)); }
  const T& operator()() const { return cref(0); }
  const T& operator()(double i) const {
    // An element that exists is read inline (v.r(k) in scalar loops).
    const M<T>& x = self();
    if (i >= 1 && i <= double(x.numel()) && i == double(std::size_t(i)))
      return x.re()[std::size_t(i) - 1];
    return cref(lin(i));
  }
  const T& operator()(double i, double j) const { return cref(lin(i, j)); }
  rpart() = default;
  rpart(const rpart&) = default;
  rpart& operator=(const rpart& o) { return *this = T(o); }
  // The 0-based position of element i, or (i,j); a bad subscript is M's error.
  std::size_t lin(double i) const;
  std::size_t lin(double i, double j) const;

 private:
  M<T>& self() { return *reinterpret_cast<M<T>*>(this); }
  const M<T>& self() const { return *reinterpret_cast<const M<T>*>(this); }
  T& ref(std::size_t k);
  const T& cref(std::size_t k) const;
};

}  // namespace zl

template <class T> class M {
 public:
  // Data members are public only to keep the class standard-layout, which lets
  // r (the first member) reach its matrix; generated code uses the functions.
  zl::rpart<T> r;
  T si_{};                       // imaginary part of a 1x1 value
  zl::store_t<T>* p_ = nullptr;  // heap storage when numel > 1
  int m_ = 0, n_ = 0;
  zl::flags_t fl_ = 0;
  bool listed_ = false;          // in the list of live named variables (exist)
  const char* name_ = nullptr;   // the variable's name, kept across assignments
  zl::box_t* box_ = nullptr;     // a cell or structure held as this value (see box_t)
  zl::nd_t* nd_ = nullptr;       // the extents of an array of more than two dimensions


  M() = default;
  M(const char* name, int rows, int cols) {  // a named variable: M<double> x("x",0,0)
    if (rows || cols) alloc(rows, cols);
    fl_ = zl::F_UNSET;
    setname(name);
  }
  M(int isc, int rows, int cols);            // zeros, complex when isc
  M(const T& v) { assign_element(v); }      // a 1x1 value (a held cell: that cell)
  template <class U = T, std::enable_if_t<std::is_arithmetic<U>::value, int> = 0>
  M(zl::nop_t) {}                            // [] (a matrix; cells take it by assignment)
  // A cell that lands in a matrix variable or parameter is held whole
  // (boxed); a cell variable that receives it later gets the cell back.
  template <class U = T, std::enable_if_t<std::is_arithmetic<U>::value, int> = 0>
  M(const M<M<U> >& c) : M(zl::boxed(c)) {}
  // Copies share the heap storage (reference counted) and never carry the name,
  // so a returned or passed value displays as ans unless it lands in a variable.
  M(const M& o) { copy_from(o); }
  M(M&& o) noexcept { steal(o); }
  ~M() {
    if (listed_) zl::named_drop(&fl_);
    release();
  }
  M& operator=(const M& o) {
    if (this == &o) return *this;
    if (box_ || !std::is_arithmetic<T>::value) {
      M keep(o);  // o may live in what this value holds (x = x{1})
      release();
      steal(keep);
    } else {
      release();
      copy_from(o);
    }
    return *this;
  }
  M& operator=(M&& o) noexcept {
    if (this != &o) { release(); steal(o); }
    return *this;
  }
  M& operator=(const T& v) {
    if constexpr (std::is_arithmetic<T>::value) {
      set_scalar(v, 0);
    } else {
      T keep(v);  // v may live in the storage released here
      release();
      fl_ = 0;
      si_ = T();
      assign_element(keep);
    }
    return *this;
  }
  // The value of an arithmetic or comparison expression (core/expr.h).
  template <class E, std::enable_if_t<zl::is_expr<E>::value, int> = 0>
  M& operator=(const E& e);
  M& operator=(zl::nop_t);

  // Shape and kind.
  int rows() const { return m_; }
  int cols() const { return n_; }
  std::size_t numel() const { return std::size_t(m_) * std::size_t(n_); }
  // `end` of x(i), and of x(i,j); a held cell or structure gives its own.
  double size() const {
    if constexpr (std::is_arithmetic<T>::value)
      if (box_) return zl::box_extent(*this, 0);
    return double(numel());
  }
  double size(int k) const {
    if constexpr (std::is_arithmetic<T>::value)
      if (box_) return zl::box_extent(*this, k);
    return k == 1 ? m_ : k == 2 ? n_ : 1;
  }
  // `end` in place k of n >= 3 subscripts: the extent k, the last place
  // taking the product of the extents from k on.
  double size(int k, int n) const {
    if (k < n) return dim(k);
    double p = 1;
    for (int j = k; j <= ndims(); ++j) p *= dim(j);
    return p;
  }
  // The number of dimensions (2 for every matrix) and extent k (1-based; 1
  // past the last).
  int ndims() const { return nd_ ? int(nd_->d.size()) : 2; }
  int dim(int k) const {
    if (nd_) return k <= int(nd_->d.size()) ? nd_->d[k - 1] : 1;
    return k == 1 ? m_ : k == 2 ? n_ : 1;
  }
  std::vector<int> dims() const { return nd_ ? nd_->d : std::vector<int>{m_, n_}; }
  // Takes the extents d (trailing ones dropped) for the same number of
  // elements; two or fewer make a matrix again.
  void set_dims(std::vector<int> d);
  // The shape of x, whose element count this value has (elementwise results).
  template <class U> void same_shape(const M<U>& x) {
    if (x.nd_ != nd_) set_dims(x.dims());
  }
  // Zeroed storage of the given extents; uninit: elements left unwritten, as
  // alloc_uninit leaves them.
  void alloc_dims(const std::vector<int>& d, bool cpx = false, bool uninit = false);
  bool isc() const { return fl_ & zl::F_CPX; }
  bool isstr() const { return fl_ & zl::F_STR; }
  bool islogical() const { return fl_ & zl::F_LOG; }
  bool isempty() const { return m_ == 0 || n_ == 0; }
  // A real 1x1 double (no class tag): the value the number paths take as a plain number.
  bool is_real_scalar() const { return m_ == 1 && n_ == 1 && !(fl_ & (zl::F_CPX | zl::F_CLS)); }
  void setstr(int on);
  void setlogical(bool on);
  const char* getname() const { return name_ ? name_ : "ans"; }
  // Names the value a variable of the program (a function's argument): it
  // displays under that name and exist finds it while it lives.
  void setname(const char* name) {
    name_ = name;
    if (!listed_) zl::named_add(name, &fl_, this, [](void* v) { static_cast<M*>(v)->clear_value(); });
    listed_ = true;
  }
  // A persistent variable of a function outlives its calls: it displays under
  // its name, and exist finds it only while a call is in progress (see
  // persistent_scope), so it is listed and dropped by the call.
  void list_persistent(const char* name) {
    name_ = name;
    zl::named_add(name, &fl_, this, [](void* v) { static_cast<M*>(v)->clear_value(); });
  }
  void unlist_persistent() { zl::named_drop(&fl_); }
  // clear x: the variable holds no value until it is assigned again.
  void clear_value() {
    *this = M();
    fl_ = zl::F_UNSET;
  }

  // Raw column-major data; the writable forms make shared data private first.
  const T* re() const { return p_ ? p_->re.data() : &r.s; }
  const T* im() const { return p_ ? p_->im.data() : &si_; }
  T* re_w();
  T* im_w();          // makes the value complex (zero imaginary parts) if it is not
  T* addr() { return re_w(); }
  T* addi() { return im_w(); }
  T& i() { return im_w()[0]; }
  T& i(double k);
  T& i(double k, double j);

  // Reshape to rows x cols with zeroed data (old data is dropped), keeping the name.
  void alloc(int rows, int cols, bool cpx = false);
  // The same shape and kind with elements left unwritten, for a result whose
  // every element (and imaginary part, when cpx) the caller writes next.
  void alloc_uninit(int rows, int cols, bool cpx = false);
  void dropimag();     // turn into a real value
  void narrow();       // drop an all-zero imaginary part, as M does after arithmetic
  void resize(int rows, int cols);  // keeps elements in place, fills with zeros
  const void* data_id() const { return p_; }

  // Indexing. Reading a const matrix gives the value; on a variable the result
  // is a reference that reads, assigns (growing) or deletes (= nop_M).
  M operator()(const zl::idx_t& a) const;
  M operator()(const zl::idx_t& a, const zl::idx_t& b) const;
  zl::sub_ref<T> operator()(const zl::idx_t& a);
  zl::sub_ref<T> operator()(const zl::idx_t& a, const zl::idx_t& b);
  // x() is the value itself, with M's warning about the empty index list.
  M operator()() const {
    if (box_ && box_->kind == zl::box_kind::handle) return zl::call_without_inputs(*this);
    zl::empty_index_warning(std::is_arithmetic<T>::value ? fl_ & zl::F_STR ? "" : box_ ? "cell array" : "matrix"
                                                        : "cell array");
    return *this;
  }
  // Brace indexing of a cell: c{i} is written c.br(i). On a matrix value it
  // reaches the cell that the value holds (a field, a general variable).
  zl::brace_ref<M<m_type> > br(const zl::idx_t& a);
  zl::brace_ref<M<m_type> > br(const zl::idx_t& a, const zl::idx_t& b);
  const M<m_type>& br(const zl::idx_t& a) const;
  const M<m_type>& br(const zl::idx_t& a, const zl::idx_t& b) const;
  // c[k]: element k (1-based) of a cell, as the expansion of c{:} writes it.
  T& operator[](int k);

  // The engine behind indexing (index.cpp).
  M get(const zl::idx_t& a) const;
  M get(const zl::idx_t& a, const zl::idx_t& b) const;
  void set(const zl::idx_t& a, const M& v);
  void set(const zl::idx_t& a, const zl::idx_t& b, const M& v);
  void del(const zl::idx_t& a);
  void del(const zl::idx_t& a, const zl::idx_t& b);
  T& elem_for_write(const zl::idx_t& a);
  T& elem_for_write(const zl::idx_t& a, const zl::idx_t& b);
  const T& elem(const zl::idx_t& a) const;
  const T& elem(const zl::idx_t& a, const zl::idx_t& b) const;
  // Three or more subscripts: A(:,:,k), read, assigned (growing) or deleted.
  M get(const std::vector<zl::idx_t>& s) const;
  void set(const std::vector<zl::idx_t>& s, const M& v);
  void del(const std::vector<zl::idx_t>& s);
  template <class... I>
  zl::subs_ref<T> operator()(const zl::idx_t& a, const zl::idx_t& b, const zl::idx_t& c, const I&... rest);
  template <class... I>
  M operator()(const zl::idx_t& a, const zl::idx_t& b, const zl::idx_t& c, const I&... rest) const;

  // A 1x1 numeric value as its element type (scalar variables, host code);
  // only the exact element type, so that no other conversion competes.
  template <class U, std::enable_if_t<std::is_same<U, T>::value &&
                                          std::is_arithmetic<U>::value, int> = 0>
  operator U() const {
    if (numel() != 1) scalar_error();
    return r.s;
  }
  explicit operator bool() const;

  [[noreturn]] void scalar_error() const;

 private:
  void release() {
    if (p_ && --p_->refs == 0) delete p_;
    p_ = nullptr;
    if (box_) zl::box_drop(box_);
    box_ = nullptr;
    if (nd_) zl::nd_drop(nd_);
    nd_ = nullptr;
  }
  // Becomes the real 1x1 value v with the kind flags f: a value without heap
  // storage (a loop counter, a scalar accumulator) is written in place.
  void set_scalar(T v, zl::flags_t f) {
    if (p_ || box_ || nd_) release();
    r.s = v;
    si_ = T();
    m_ = n_ = 1;
    fl_ = f;
  }
  void copy_from(const M& o) {
    r.s = o.r.s; si_ = o.si_; p_ = o.p_; m_ = o.m_; n_ = o.n_; fl_ = o.fl_; box_ = o.box_;
    nd_ = o.nd_;
    if (p_) ++p_->refs;
    if (box_) zl::box_hold(box_);
    if (nd_) ++nd_->refs;
  }
  void steal(M& o) {
    r.s = std::move(o.r.s); si_ = std::move(o.si_); p_ = o.p_; m_ = o.m_; n_ = o.n_; fl_ = o.fl_;
    box_ = o.box_; nd_ = o.nd_;
    o.p_ = nullptr; o.m_ = o.n_ = 0; o.fl_ = 0; o.box_ = nullptr; o.nd_ = nullptr;
  }
  // A cell built from a matrix that holds a cell is that cell, not a 1x1 wrapper.
  void assign_element(const T& v) {
    if constexpr (!std::is_arithmetic<T>::value) {
      if (zl::held_cell(v)) {
        copy_from(zl::unboxed(v));
        return;
      }
    }
    m_ = n_ = 1;
    r.s = v;
  }
};

// An output argument of a generated function is a reference to a matrix.
template <class T> using Mr = M<T>&;

// M: persistent n  ->  persistent_scope<decltype(n)> n_scope(n,"n");
// Lists a function's persistent variable (a static) for the length of one call.
template <class V> struct persistent_scope {
  V& v;
  persistent_scope(V& var, const char* name) : v(var) { v.list_persistent(name); }
  ~persistent_scope() { v.unlist_persistent(); }
  persistent_scope(const persistent_scope&) = delete;
  persistent_scope& operator=(const persistent_scope&) = delete;
};

namespace zl {

// One subscript: a number, a whole dimension, or a matrix of numbers or a mask.
// Anything that converts to a matrix (a builder, an indexed variable) is taken.
struct idx_t {
  enum kind_t : unsigned char { num, all, mat } kind;
  double v = 0;
  Mat m;
  idx_t(double d) : kind(num), v(d) {}
  idx_t(int d) : kind(num), v(d) {}
  idx_t(c_p_t) : kind(all) {}
  idx_t(const rpart<m_type>& r) : kind(num), v(double(r)) {}  // x(k.r)
  // A 1x1 number (a loop counter) indexes like a plain number; a 1x1 logical
  // stays a mask.
  idx_t(const Mat& x) : kind(x.is_real_scalar() && !x.islogical() ? num : mat) {
    if (kind == num && x.isstr()) kind = mat;  // f('a') of a handle keeps the text
    if (kind == num) v = x.r.s;
    else m = x;
  }
  // An arithmetic or comparison expression (x(k+1)): see core/expr.h.
  template <class E, std::enable_if_t<is_expr<E>::value, int> = 0>
  idx_t(const E& e);
  template <class U, std::enable_if_t<!std::is_arithmetic<U>::value &&
                                          !std::is_same<U, Mat>::value && !is_expr<U>::value &&
                                          std::is_convertible<const U&, Mat>::value, int> = 0>
  idx_t(const U& x) : kind(mat), m(Mat(x)) {}
};

// x(i) or x(i,j) on a variable: converts to the selected value, takes an
// assignment. It points at the subscripts, which live until the end of the
// full expression that wrote x(i), as long as the reference itself is used.
template <class T> struct sub_ref {
  M<T>* m;
  const idx_t* a;
  const idx_t* b;  // null for x(i)
  operator M<T>() const {
    if constexpr (std::is_arithmetic<T>::value) {
      // One existing element of a real matrix is read inline.
      if (const T* e = element()) {
        M<T> out(*e);
        out.fl_ = m->fl_ & F_ELEM;
        return out;
      }
    }
    return b ? m->get(*a, *b) : m->get(*a);
  }
  // The existing element of a real double matrix that number subscripts
  // select, or null (a complex matrix or one of another class, a mask or range
  // subscript, a bad or outside one).
  const T* element() const {
    if (a->kind != idx_t::num || (m->fl_ & (F_CPX | F_CLS))) return nullptr;
    double i = a->v;
    if (!(i >= 1 && i == double(std::size_t(i)))) return nullptr;
    std::size_t k = std::size_t(i) - 1;
    if (b) {
      double j = b->v;
      if (b->kind != idx_t::num || !(j >= 1 && j == double(std::size_t(j))) ||
          k >= std::size_t(m->rows()) || j > double(m->cols()))
        return nullptr;
      k += (std::size_t(j) - 1) * std::size_t(m->rows());
    } else if (k >= m->numel()) {
      return nullptr;
    }
    return m->re() + k;
  }
  sub_ref& operator=(const M<T>& v) {
    if constexpr (std::is_arithmetic<T>::value) {
      // A real number into an element of a real, non-empty, non-logical double
      // matrix: no kind changes, so it is written in place.
      if (v.is_real_scalar() && !(m->fl_ & (F_CPX | F_LOG | F_CLS)) && !m->isempty() &&
          a->kind == idx_t::num && (!b || b->kind == idx_t::num)) {
        T x = v.r.s;
        (b ? m->elem_for_write(*a, *b) : m->elem_for_write(*a)) = x;
        return *this;
      }
    }
    b ? m->set(*a, *b, v) : m->set(*a, v);
    return *this;
  }
  sub_ref& operator=(const sub_ref& o) { return *this = M<T>(o); }
  // An arithmetic expression (A(i,j) = 1/(i+j-1)): a real number is written
  // as one; a logical keeps its kind through the matrix path.
  template <class E, std::enable_if_t<is_expr<E>::value, int> = 0>
  sub_ref& operator=(const E& e) {
    if constexpr (std::is_arithmetic<T>::value) {
      if (!E::logical && e.scalar()) return *this = T(e.val());
    }
    return *this = M<T>(e.value());
  }
  sub_ref& operator=(nop_t) { b ? m->del(*a, *b) : m->del(*a); return *this; }

  sub_ref& operator=(const T& v) {
    // One element by number subscripts: written in place, without temporaries
    // (an existing element of unshared storage inline). A complex matrix takes
    // the number through the general path, which also clears the imaginary part;
    // so does a held cell or structure, which takes or refuses it as M does, and
    // a matrix of an integer class or single, which rounds it to its class.
    if (a->kind == idx_t::num && (!b || b->kind == idx_t::num) && !(m->fl_ & (F_LOG | F_CLS)) && !m->box_) {
      if constexpr (std::is_arithmetic<T>::value) {
        if (!m->isc()) {
          if (T* e = existing()) {
            m->fl_ &= ~F_WRITE_ENDS;
            *e = v;
          } else {
            (b ? m->elem_for_write(*a, *b) : m->elem_for_write(*a)) = v;
          }
          return *this;
        }
      } else {
        (b ? m->elem_for_write(*a, *b) : m->elem_for_write(*a)) = v;
        return *this;
      }
    }
    return *this = M<T>(v);
  }

 private:
  // The element that number subscripts select when it exists in storage that
  // is not shared, for writing in place; null otherwise.
  T* existing() const {
    if (m->p_ && m->p_->refs != 1) return nullptr;
    return const_cast<T*>(element());
  }
};

// x(i,j,k,...) on a variable: reads the selection, assigns it (growing the
// array) or deletes it; it holds copies of its subscripts.
template <class T> struct subs_ref {
  M<T>* m;
  std::vector<idx_t> s;
  operator M<T>() const { return m->get(s); }
  subs_ref& operator=(const M<T>& v) {
    m->set(s, v);
    return *this;
  }
  subs_ref& operator=(const subs_ref& o) { return *this = M<T>(o); }
  subs_ref& operator=(const T& v) { return *this = M<T>(v); }
  template <class E, std::enable_if_t<is_expr<E>::value, int> = 0>
  subs_ref& operator=(const E& e) {
    return *this = M<T>(e.value());
  }
  subs_ref& operator=(nop_t) {
    m->del(s);
    return *this;
  }
};

// c{i} on a cell variable: reads the element, or assigns it (growing the
// cell); like sub_ref it points at subscripts of the same full expression.
template <class T> struct brace_ref {
  M<T>* m;
  const idx_t* a;
  const idx_t* b;
  operator const T&() const { return b ? m->elem(*a, *b) : m->elem(*a); }
  brace_ref& operator=(const T& v) {
    (b ? m->elem_for_write(*a, *b) : m->elem_for_write(*a)) = v;
    return *this;
  }
  brace_ref(const brace_ref&) = default;  // a reference to the same element, as out() keeps
  brace_ref& operator=(const brace_ref& o) { return *this = T(o); }
  T value() const { return T(static_cast<const T&>(*this)); }
  // c{i}(): the element itself, or the call of the function handle it holds.
  T operator()() const { return value()(); }
  // c{i}(j): indexing an existing element, for reading or assignment.
  auto operator()(const idx_t& i) { return element()(i); }
  auto operator()(const idx_t& i, const idx_t& j) { return element()(i, j); }
  double size() const { return value().size(); }
  double size(int k) const { return value().size(k); }
  double size(int k, int n) const { return value().size(k, n); }
  // The element for writing, the cell growing to hold it: c{3}.f = v.
  T& target() { return b ? m->elem_for_write(*a, *b) : m->elem_for_write(*a); }
  // c{i}{j}: the existing element, itself a cell, indexed in turn.
  auto br(const idx_t& i) { return element().br(i); }
  auto br(const idx_t& i, const idx_t& j) { return element().br(i, j); }

 private:
  T& element() {
    (void)static_cast<const T&>(*this);  // M's error when the element does not exist
    return target();
  }
};

template <class T> T& rpart<T>::ref(std::size_t k) { return self().re_w()[k]; }
template <class T> const T& rpart<T>::cref(std::size_t k) const {
  const M<T>& x = self();
  if (k >= x.numel()) lin(double(k + 1));  // reports M's out-of-bound error
  return x.re()[k];
}

}  // namespace zl

template <class T> inline zl::sub_ref<T> M<T>::operator()(const zl::idx_t& a) {
  return zl::sub_ref<T>{this, &a, nullptr};
}
template <class T>
inline zl::sub_ref<T> M<T>::operator()(const zl::idx_t& a, const zl::idx_t& b) {
  return zl::sub_ref<T>{this, &a, &b};
}
template <class T>
template <class... I>
inline zl::subs_ref<T> M<T>::operator()(const zl::idx_t& a, const zl::idx_t& b, const zl::idx_t& c,
                                        const I&... rest) {
  return zl::subs_ref<T>{this, {a, b, c, zl::idx_t(rest)...}};
}
template <class T>
template <class... I>
inline M<T> M<T>::operator()(const zl::idx_t& a, const zl::idx_t& b, const zl::idx_t& c,
                             const I&... rest) const {
  return get(std::vector<zl::idx_t>{a, b, c, zl::idx_t(rest)...});
}
template <class T> inline M<T> M<T>::operator()(const zl::idx_t& a) const { return get(a); }
template <class T>
inline M<T> M<T>::operator()(const zl::idx_t& a, const zl::idx_t& b) const {
  return get(a, b);
}
namespace zl {
inline bool held_cell(const Mat& x) { return x.box_ && x.box_->kind == box_kind::cell; }
inline bool held_struct(const Mat& x) { return x.box_ && x.box_->kind == box_kind::strct; }
// The cell that c{...} indexes: a cell variable itself, or the cell a matrix holds.
inline Cell& brace_target(Cell& c) { return c; }
inline Cell& brace_target(Mat& x) { return cell_for_write(x); }
inline const Cell& brace_source(const Cell& c) { return c; }
inline const Cell& brace_source(const Mat& x) { return cell_to_read(x); }
}  // namespace zl

template <class T> inline zl::brace_ref<Mat> M<T>::br(const zl::idx_t& a) {
  return zl::brace_ref<Mat>{&zl::brace_target(*this), &a, nullptr};
}
template <class T> inline zl::brace_ref<Mat> M<T>::br(const zl::idx_t& a, const zl::idx_t& b) {
  return zl::brace_ref<Mat>{&zl::brace_target(*this), &a, &b};
}
template <class T> inline const Mat& M<T>::br(const zl::idx_t& a) const {
  return zl::brace_source(*this).elem(a);
}
template <class T> inline const Mat& M<T>::br(const zl::idx_t& a, const zl::idx_t& b) const {
  return zl::brace_source(*this).elem(a, b);
}

// The library instantiates M<m_type> and the cell type explicitly; generated
// code instantiates only the inline members it uses.
