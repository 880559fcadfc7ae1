// Conversions between matrices and the plain value description (mvalue).
#include "core/classes.h"
#include "core/internal.h"
#include "core/sparse.h"
#include "core/structs.h"

namespace zl {

// A structure: for each element (column-major) one value per field.
static mvalue struct_mvalue(const struct_array& s) {
  // Values are stored element by element, with field f of element k at k*nf+f. from_mvalue reads
  // them back in that order.
  mvalue v;
  v.cls = vclass::strct;
  v.rows = s.rows;
  v.cols = s.cols;
  v.fields = s.names;
  for (std::size_t k = 0; k < s.numel(); ++k)
    for (std::size_t f = 0; f < s.names.size(); ++f) v.elems.push_back(to_mvalue(s.at(int(f), k), true));
  return v;
}

// Structs, handles, sparse and other boxed values are checked in that order. Other boxed values
// are unwrapped recursively, so only plain matrices reach the numeric copy.
mvalue to_mvalue(const Mat& x, bool keep_sparse) {
  if (held_struct(x)) return struct_mvalue(unboxed_struct(x));
  mvalue v;
  if (held_handle(x)) {
    const fn_handle& h = handle_of(x);
    v.cls = vclass::fhandle;
    v.rows = v.cols = 1;
    // An inline handle gives a fixed text, an anonymous one its own text, and a named one its name
    // after "@".
    v.text = h.is_inline ? "<class inline>" : h.anonymous ? h.text : "@" + h.text;
    return v;
  }
  // Without keep_sparse, a sparse matrix is described as its full matrix.
  if (held_sparse(x) && !keep_sparse) return to_mvalue(full_of(sparse_of(x)));
  if (held_sparse(x)) {
    const sparse_t& s = sparse_of(x);
    v.sparse = true;
    v.rows = s.m;
    v.cols = s.n;
    v.re = s.v;
    v.ir = s.ir;
    v.jc = s.jc;
    return v;
  }
  if (x.box_) return to_mvalue(unboxed(x));
  v.cls = x.isstr() ? vclass::chr : x.islogical() ? vclass::logical : vclass::dbl;
  v.num = class_of(x);
  v.rows = x.rows();
  v.cols = x.cols();
  if (x.nd_) v.nd = x.nd_->d;
  v.re.assign(x.re(), x.re() + x.numel());
  if (x.isc()) v.im.assign(x.im(), x.im() + x.numel());
  v.range = (x.fl_ & F_RANGE) != 0;
  // Kind is set only for more than one element, so a scalar keeps the default kind.
  if (x.numel() > 1)
    v.kind = x.fl_ & F_DIAG ? mkind::diagonal : x.fl_ & F_PERM ? mkind::permutation : mkind::full;
  return v;
}

mvalue to_mvalue(const Cell& x) {
  mvalue v;
  v.cls = vclass::cell;
  v.rows = x.rows();
  v.cols = x.cols();
  if (x.nd_) v.nd = x.nd_->d;
  for (std::size_t k = 0, n = x.numel(); k < n; ++k) v.elems.push_back(to_mvalue(x.re()[k], true));
  return v;
}

Mat from_mvalue(const mvalue& v) {
  if (v.cls == vclass::cell) return boxed(cell_from_mvalue(v));
  if (v.cls == vclass::strct) {
    struct_array s;
    s.rows = v.rows;
    s.cols = v.cols;
    for (const std::string& n : v.fields) s.add(n);
    std::size_t nf = v.fields.size();
    for (std::size_t k = 0; k < s.numel(); ++k)
      for (std::size_t f = 0; f < nf; ++f) s.values[f].re_w()[k] = from_mvalue(v.elems[k * nf + f]);
    return boxed(s);
  }
  if (v.sparse) {
    sparse_t s(v.rows, v.cols);
    s.ir = v.ir;
    s.jc = v.jc;
    s.v = v.re;
    return boxed(std::move(s));
  }
  Mat x;
  x.alloc(v.rows, v.cols, v.is_complex());
  if (!v.nd.empty()) x.set_dims(v.nd);
  m_type* d = x.re_w();
  // At most min(numel, re.size()) elements are copied, so a short re leaves the rest as alloc left
  // them.
  for (std::size_t k = 0; k < x.numel() && k < v.re.size(); ++k) d[k] = m_type(v.re[k]);
  if (v.is_complex()) {
    m_type* di = x.im_w();
    for (std::size_t k = 0; k < x.numel() && k < v.im.size(); ++k) di[k] = m_type(v.im[k]);
  }
  if (v.cls == vclass::chr) x.setstr(1);
  if (v.cls == vclass::logical) x.setlogical(true);
  if (v.range) x.fl_ |= F_RANGE;
  if (v.kind == mkind::diagonal) x.fl_ |= F_DIAG;
  if (v.kind == mkind::permutation) x.fl_ |= F_PERM;
  // Only a dbl description gets its numeric class back, and apply_class returns at once for dbl.
  if (v.cls == vclass::dbl) apply_class(x, v.num);
  return x;
}

Cell cell_from_mvalue(const mvalue& v) {
  // A description that is not a cell is converted as a matrix and passed to Cell's constructor.
  if (v.cls != vclass::cell) return Cell(from_mvalue(v));
  Cell c;
  c.alloc(v.rows, v.cols);
  if (!v.nd.empty()) c.set_dims(v.nd);
  Mat* d = c.re_w();
  for (std::size_t k = 0; k < c.numel() && k < v.elems.size(); ++k) d[k] = from_mvalue(v.elems[k]);
  return c;
}

}  // namespace zl
