// Storage of the matrix class: allocation, copy-on-write, resizing and kinds.
#include "core/internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// A nonzero isc makes the zeroed storage complex; alloc does the zeroing.
template <class T> M<T>::M(int isc, int rows, int cols) { alloc(rows, cols, isc != 0); }

template <class T> M<T>& M<T>::operator=(zl::nop_t) {
  alloc(0, 0);
  return *this;
}

// Only a value of more than one element gets heap storage: an empty or 1x1 value keeps p_ null and
// lives in r.s and si_. Negative extents become 0, and the name is left as it was.
template <class T> void M<T>::alloc_uninit(int rows, int cols, bool cpx) {
  release();
  m_ = std::max(rows, 0);
  n_ = std::max(cols, 0);
  fl_ = cpx ? zl::flags_t(zl::F_CPX) : 0;
  r.s = T();
  si_ = T();
  if (numel() > 1) {
    p_ = new zl::store_t<T>;
    p_->re.resize(numel());
    if (cpx) p_->im.resize(numel());
  }
}

template <class T> void M<T>::alloc(int rows, int cols, bool cpx) {
  alloc_uninit(rows, cols, cpx);
  // Storage is default-initialised, so numbers hold no defined value until this fill writes zeros.
  if constexpr (std::is_arithmetic<T>::value) {  // cells' elements are empty matrices already
    if (p_) {
      std::fill(p_->re.begin(), p_->re.end(), T());
      std::fill(p_->im.begin(), p_->im.end(), T());
    }
  }
}

// A write makes shared storage private first; it also ends a value's life as a
// range, which M displays differently from a written matrix.
template <class T> T* M<T>::re_w() {
  fl_ &= ~zl::F_WRITE_ENDS;
  if (!p_) return &r.s;
  // Copy-on-write: the sharers keep the old storage, whose count drops by one, and this value
  // takes a private copy whose count is 1.
  if (p_->refs > 1) {
    zl::store_t<T>* q = new zl::store_t<T>(*p_);
    q->refs = 1;
    --p_->refs;
    p_ = q;
  }
  return p_->re.data();
}

template <class T> T* M<T>::im_w() {
  // Storage is made private first, so zeroing the imaginary part below never reaches another value
  // that shares it.
  re_w();
  if (!(fl_ & zl::F_CPX)) {
    if (p_) p_->im.assign(numel(), T());
    si_ = T();
    fl_ |= zl::F_CPX;
  }
  return p_ ? p_->im.data() : &si_;
}

template <class T> void M<T>::dropimag() {
  if (!(fl_ & zl::F_CPX)) return;
  re_w();
  if (p_) p_->im.clear();
  si_ = T();
  fl_ &= ~zl::F_CPX;
}

template <class T> void M<T>::narrow() {
  if constexpr (std::is_arithmetic<T>::value) {
    if (!isc()) return;
    const T* q = im();
    // The scan stops at the first nonzero imaginary part: [1+0i, 2+3i] stays complex, while [1+0i,
    // 2+0i] becomes real.
    for (std::size_t k = 0, n = numel(); k < n; ++k)
      if (q[k] != 0) return;
    dropimag();
  }
}

// Growing the last dimension of unshared storage (x(end+1) = v on a row, a
// column, or new columns) only appends; the vector's spare capacity makes a
// loop of such growths linear.
template <class T> void M<T>::set_dims(std::vector<int> d) {
  while (d.size() > 2 && d.back() == 1) d.pop_back();
  // Trailing ones have been dropped, so {2,3,1} becomes a plain 2x3 matrix. For {2,3,4}, m_ is 2
  // and n_ is 12, and nd_ keeps the three extents.
  if (nd_) zl::nd_drop(nd_);
  nd_ = nullptr;
  m_ = d[0];
  n_ = 1;
  for (std::size_t k = 1; k < d.size(); ++k) n_ *= d[k];
  if (d.size() > 2) {
    nd_ = new zl::nd_t;
    nd_->d = std::move(d);
  }
}

template <class T> void M<T>::alloc_dims(const std::vector<int>& d, bool cpx, bool uninit) {
  std::vector<int> ext(d);
  int rest = 1;
  // Negative extents become 0, and rest is the product of every extent after the first: {2,0,3}
  // allocates 2x0.
  for (std::size_t k = 0; k < ext.size(); ++k) {
    ext[k] = std::max(ext[k], 0);
    if (k > 0) rest *= ext[k];
  }
  if (uninit) alloc_uninit(ext[0], rest, cpx);
  else alloc(ext[0], rest, cpx);
  // alloc released any old nd_, so the extents are set only after allocating.
  set_dims(ext);
}

template <class T> void M<T>::resize(int rows, int cols) {
  if (rows == m_ && cols == n_) return;
  // Fewer subscripts than dimensions cannot grow an array of more than two.
  if (nd_)
    zl::rt_error("Invalid resizing operation or ambiguous assignment to an out-of-bounds array element");
  // Column-major order keeps every existing element at its index when only the last dimension
  // grows, e.g. a 1x3 row becoming 1x4 or a 3x1 column becoming 5x1. This needs unshared storage
  // and a larger element count.
  bool appends = p_ && p_->refs == 1 && (rows == m_ || (n_ == 1 && cols == 1)) &&
                 std::size_t(rows) * cols > numel();
  if (appends) {
    std::size_t n = std::size_t(rows) * cols;
    p_->re.resize(n, T());
    if (isc()) p_->im.resize(n, T());
    m_ = rows, n_ = cols;
    fl_ &= ~zl::F_WRITE_ENDS;
    return;
  }
  // Any other change of shape moves elements: growing 2x2 to 3x3 moves (2,2) from index 3 to index
  // 4. The overlapping block is copied column by column into zeroed storage.
  M<T> old(std::move(*this));
  alloc(rows, cols, old.isc());
  // The string, logical, complex and class flags survive, while the write-ending kinds end.
  fl_ = old.fl_ & ~zl::F_WRITE_ENDS;
  int cr = std::min(rows, old.m_), cc = std::min(cols, old.n_);
  T* d = re_w();
  T* di = isc() ? im_w() : nullptr;
  for (int j = 0; j < cc; ++j)
    for (int i = 0; i < cr; ++i) {
      d[std::size_t(j) * m_ + i] = old.re()[std::size_t(j) * old.m_ + i];
      if (di) di[std::size_t(j) * m_ + i] = old.im()[std::size_t(j) * old.m_ + i];
    }
}

template <class T> void M<T>::setstr(int on) {
  // A value is at most one of string and logical, and either one drops the class tag.
  fl_ = on ? ((fl_ | zl::F_STR) & ~(zl::F_LOG | zl::F_CLS)) : (fl_ & ~zl::F_STR);
}

template <class T> void M<T>::setlogical(bool on) {
  fl_ = on ? ((fl_ | zl::F_LOG) & ~(zl::F_STR | zl::F_CLS)) : (fl_ & ~zl::F_LOG);
}

// Writing an imaginary part makes a real value complex.
template <class T> T& M<T>::i(double k) { return im_w()[r.lin(k)]; }

template <class T> T& M<T>::i(double k, double j) { return im_w()[r.lin(k, j)]; }

template <class T> T& M<T>::operator[](int k) {
  // A bad or out-of-range k gets the linear-subscript error.
  if (k < 1 || std::size_t(k) > numel()) zl::index_error(*this, double(k), 0);
  return re_w()[k - 1];
}

template <class T> void M<T>::scalar_error() const {
  zl::rt_error("invalid conversion from " + zl::dims(*this) + " matrix to scalar");
}

template <class T> M<T>::operator bool() const {
  if constexpr (std::is_arithmetic<T>::value) {
    return zl::truth(*this);
  } else {
    // A cell has no truth value.
    zl::rt_error("wrong type argument 'cell array'");
  }
}

namespace zl {

ZV_PER_THREAD named_list_t named_list;  // zero-initialized before any constructor runs

void named_grow() {
  // Capacity doubles from 64, and entries are copied over.
  std::size_t cap = named_list.cap ? 2 * named_list.cap : 64;
  named_entry* v = new named_entry[cap];
  std::copy(named_list.v, named_list.v + named_list.n, v);
  delete[] named_list.v;
  named_list.v = v;
  named_list.cap = cap;
}

void named_remove(const flags_t* flags) {
  // The search runs from the newest entry, and memmove keeps the remaining entries in order.
  for (std::size_t k = named_list.n; k-- > 0;)
    if (named_list.v[k].flags == flags) {
      std::memmove(named_list.v + k, named_list.v + k + 1,
                   (named_list.n - k - 1) * sizeof(named_entry));
      --named_list.n;
      return;
    }
}

bool named_set(const char* name) {
  // When several live variables share a name, the newest one answers.
  for (std::size_t k = named_list.n; k-- > 0;)
    if (std::strcmp(named_list.v[k].name, name) == 0) return !(*named_list.v[k].flags & F_UNSET);
  return false;
}

void named_clear(const char* name) {
  // Only the newest match is wiped.
  for (std::size_t k = named_list.n; k-- > 0;)
    if (std::strcmp(named_list.v[k].name, name) == 0) return named_list.v[k].wipe(named_list.v[k].object);
}

}  // namespace zl

namespace zl {

template <class T> std::size_t rpart<T>::lin(double i) const {
  const M<T>& x = self();
  // A subscript below 1 or not an integer is a bad value, and one past numel is out of bound; both
  // get the linear-subscript error.
  if (i < 1 || i != std::floor(i)) index_error(x, i, 0);
  if (i > double(x.numel())) index_error(x, i, 0);
  return std::size_t(i) - 1;
}

template <class T> std::size_t rpart<T>::lin(double i, double j) const {
  const M<T>& x = self();
  if (i < 1 || i != std::floor(i)) index_error(x, i, 1);
  if (j < 1 || j != std::floor(j)) index_error(x, j, 2);
  if (i > x.rows()) index_error(x, i, 1);
  if (j > x.cols()) index_error(x, j, 2);
  // Column-major: (2,3) of a 4-row matrix is (3-1)*4 + 2-1 = 9.
  return (std::size_t(j) - 1) * x.rows() + std::size_t(i) - 1;
}

// lin is defined only in this file, so each element type used by the library is instantiated here.
template std::size_t rpart<m_type>::lin(double) const;
template std::size_t rpart<m_type>::lin(double, double) const;
template std::size_t rpart<Mat>::lin(double) const;
template std::size_t rpart<Mat>::lin(double, double) const;

}  // namespace zl

template class M<m_type>;
template class M<M<m_type> >;

// Standard layout lets rpart cast its address, as the first member, back to the matrix that holds
// it.
static_assert(std::is_standard_layout<Mat>::value, "r must reach its matrix");
static_assert(std::is_standard_layout<Cell>::value, "r must reach its matrix");
