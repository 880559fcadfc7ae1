// Control helpers: truth of conditions, for-loop columns, switch matching, par_run.
#include "core/internal.h"
#include "core/sparse.h"

namespace zl {

bool truth(const Mat& x) {
  if (x.box_ && held_sparse(x)) {
    // True when every element is nonzero: no element of the matrix is left out.
    const sparse_t& s = sparse_of(x);
    return s.m && s.n && s.nnz() == std::size_t(s.m) * std::size_t(s.n) && truth(Mat(full_of(s)));
  }
  if (x.isempty()) return false;
  no_nan(x);
  const m_type* d = x.re();
  const m_type* di = x.isc() ? x.im() : nullptr;
  for (std::size_t k = 0, n = x.numel(); k < n; ++k)
    if (d[k] == 0 && (!di || di[k] == 0)) return false;
  return true;
}

// M's switch compares like isequal: the same shape and every element equal
// (a string and its character codes are equal; [] matches []).
static bool equal_values(const Mat& a, const Mat& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (std::size_t k = 0, n = a.numel(); k < n; ++k) {
    if (a.re()[k] != b.re()[k]) return false;
    m_type ia = a.isc() ? a.im()[k] : 0, ib = b.isc() ? b.im()[k] : 0;
    if (ia != ib) return false;
  }
  return true;
}

bool switch_t::match(const Mat& c) const { return equal_values(value, c); }

bool switch_t::match(const Cell& c) const {
  for (std::size_t k = 0, n = c.numel(); k < n; ++k)
    if (equal_values(value, c.re()[k])) return true;
  return false;
}

}  // namespace zl

bool istrue(const Mat& x) { return zl::truth(x); }

Mat zl::call_error(const char* message) { rt_error(message); }

// The loop variable takes column k of the value; a row gives single elements.
void zl::for_column(Mat& x, const Mat& v, int k) {
  if (v.rows() == 1) x = v.get(double(k));
  else x = v.get(c_p, double(k));
}

void forelem(Cell& x, const Cell& v, int k) { x = v.get(c_p, double(k)); }
void forelem(Mat& x, const Cell& v, int k) { x = zl::boxed(v.get(c_p, double(k))); }
void forelem(Cell& x, const Mat& v, int k) { forelem(x, zl::cell_to_read(v), k); }

// Without a thread pool the calls run at once, in order; par_sync then has
// nothing to wait for.
void par_run(Mat (*f)()) { f(); }
void par_run(void (*f)()) { f(); }
void par_sync_all() {}
