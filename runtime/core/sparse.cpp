// Sparse matrices: the box, conversions to and from full matrices, the
// operators that keep sparsity as M does, and indexing.
#include "core/sparse.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/classes.h"
#include "core/structs.h"

namespace zl {

namespace {

struct sparsebox_t : box_t {
  sparse_t value;
  explicit sparsebox_t(sparse_t s) : box_t(box_kind::sparse), value(std::move(s)) {}
};

[[noreturn]] void sparse_nonconformant(const char* op, int am, int an, int bm, int bn) {
  rt_error_id("Octave:nonconformant-args", std::string(op) + ": nonconformant arguments (op1 is " +
                                               dims(am, an) + ", op2 is " + dims(bm, bn) + ")");
}

int rows_of(const Mat& x) { return held_sparse(x) ? sparse_of(x).m : x.rows(); }
int cols_of(const Mat& x) { return held_sparse(x) ? sparse_of(x).n : x.cols(); }

// The union (add, subtract) or intersection (multiply) of two sparse
// matrices of one shape, column by column.
sparse_t merged(binop_t op, const sparse_t& a, const sparse_t& b) {
  sparse_t out(a.m, a.n);
  for (int j = 0; j < a.n; ++j) {
    int p = a.jc[j], q = b.jc[j];
    while (p < a.jc[j + 1] || q < b.jc[j + 1]) {
      int ra = p < a.jc[j + 1] ? a.ir[p] : a.m, rb = q < b.jc[j + 1] ? b.ir[q] : b.m;
      int r = std::min(ra, rb);
      double x = ra == r ? a.v[p++] : 0, y = rb == r ? b.v[q++] : 0;
      if (op == op_mul && (ra != r || rb != r)) continue;
      double z = op == op_add ? x + y : op == op_sub ? x - y : x * y;
      if (z != 0) out.ir.push_back(r), out.v.push_back(z);
    }
    out.jc[j + 1] = int(out.v.size());
  }
  return out;
}

// The product of two sparse matrices, a column of the result at a time
// gathered in a dense accumulator.
sparse_t product(const sparse_t& a, const sparse_t& b) {
  sparse_t out(a.m, b.n);
  std::vector<double> acc(std::size_t(a.m), 0.0);
  std::vector<int> mark(std::size_t(a.m), -1), rows;
  for (int j = 0; j < b.n; ++j) {
    rows.clear();
    for (int q = b.jc[j]; q < b.jc[j + 1]; ++q) {
      int k = b.ir[q];
      double y = b.v[q];
      for (int p = a.jc[k]; p < a.jc[k + 1]; ++p) {
        int i = a.ir[p];
        if (mark[i] != j) mark[i] = j, acc[i] = 0, rows.push_back(i);
        acc[i] += a.v[p] * y;
      }
    }
    std::sort(rows.begin(), rows.end());
    for (int i : rows)
      if (acc[i] != 0) out.ir.push_back(i), out.v.push_back(acc[i]);
    out.jc[j + 1] = int(out.v.size());
  }
  return out;
}

// Whether M keeps an elementwise result sparse: a sum or difference of two
// sparse matrices, a product with a sparse operand, a sparse matrix divided
// or raised elementwise; comparisons and the rest give full results here.
bool stays_sparse(binop_t op, bool sa, bool sb) {
  switch (op) {
    case op_add:
    case op_sub: return sa && sb;
    case op_mul: return true;
    case op_div:
    case op_pow: return sa;
    default: return false;
  }
}

}  // namespace

const sparse_t& sparse_of(const Mat& x) { return static_cast<const sparsebox_t*>(x.box_)->value; }

Mat boxed(sparse_t s) {
  Mat x;
  x.box_ = new sparsebox_t(std::move(s));
  return x;
}

void drop_sparse_box(box_t* b) { delete static_cast<sparsebox_t*>(b); }

sparse_t from_triplets(int m, int n, const std::vector<int>& i, const std::vector<int>& j,
                       const std::vector<double>& v) {
  // Two counting sorts, by row and then stably by column, leave the triplets
  // in column order with rows ascending and duplicates side by side, in their
  // given order (so that they are summed as M sums them).
  std::size_t nz = v.size();
  auto sorted_by = [nz](const std::vector<int>& key, int extent, const std::vector<int>* within) {
    std::vector<int> start(std::size_t(extent) + 1, 0), order(nz);
    for (std::size_t t = 0; t < nz; ++t) ++start[std::size_t(key[t]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (std::size_t s = 0; s < nz; ++s) {
      int t = within ? (*within)[s] : int(s);
      order[std::size_t(start[std::size_t(key[std::size_t(t)])]++)] = t;
    }
    return order;
  };
  std::vector<int> by_row = sorted_by(i, m, nullptr);
  std::vector<int> order = sorted_by(j, n, &by_row);
  sparse_t out(m, n);
  out.ir.reserve(nz);
  out.v.reserve(nz);
  std::size_t t = 0;
  for (int c = 0; c < n; ++c) {
    while (t < nz && j[std::size_t(order[t])] == c) {
      int r = i[std::size_t(order[t])];
      double sum = 0;
      for (; t < nz && j[std::size_t(order[t])] == c && i[std::size_t(order[t])] == r; ++t) sum += v[std::size_t(order[t])];
      if (sum != 0) out.ir.push_back(r), out.v.push_back(sum);
    }
    out.jc[std::size_t(c) + 1] = int(out.v.size());
  }
  return out;
}

sparse_t to_sparse(const Mat& x) {
  if (held_sparse(x)) return sparse_of(x);
  if (x.box_ || x.isstr()) rt_error("sparse: wrong type argument '" + type_name(x) + "'");
  if (x.isc()) rt_error("sparse: complex values are not supported");
  if (x.nd_) rt_error("sparse: dimension mismatch");
  sparse_t out(x.rows(), x.cols());
  const m_type* d = x.re();
  for (int j = 0; j < x.cols(); ++j) {
    for (int i = 0; i < x.rows(); ++i) {
      double y = d[std::size_t(j) * x.rows() + i];
      if (y != 0) out.ir.push_back(i), out.v.push_back(y);
    }
    out.jc[j + 1] = int(out.v.size());
  }
  return out;
}

Mat full_of(const sparse_t& s) {
  Mat x;
  x.alloc(s.m, s.n);
  if (s.nnz() == 0) return x;
  m_type* d = x.re_w();
  for (int j = 0; j < s.n; ++j)
    for (int p = s.jc[j]; p < s.jc[j + 1]; ++p) d[std::size_t(j) * s.m + s.ir[p]] = m_type(s.v[p]);
  return x;
}

Mat resparse(const Mat& out) {
  if (out.box_ || out.isc() || out.isstr() || out.islogical() || class_of(out) != nclass::dbl) return out;
  return boxed(to_sparse(out));
}

void full_arguments(std::vector<const Mat*>& args, std::vector<Mat>& keep) {
  keep.resize(args.size());
  for (std::size_t k = 0; k < args.size(); ++k)
    if (held_sparse(*args[k])) keep[k] = dense(*args[k]), args[k] = &keep[k];
}

Mat dense(const Mat& x) { return held_sparse(x) ? full_of(sparse_of(x)) : x; }

sparse_t transposed(const sparse_t& s) {
  sparse_t out(s.n, s.m);
  out.ir.resize(s.nnz());
  out.v.resize(s.nnz());
  for (int r : s.ir) ++out.jc[std::size_t(r) + 1];
  std::partial_sum(out.jc.begin(), out.jc.end(), out.jc.begin());
  std::vector<int> next(out.jc.begin(), out.jc.end() - 1);
  for (int j = 0; j < s.n; ++j)
    for (int p = s.jc[j]; p < s.jc[j + 1]; ++p) {
      int q = next[std::size_t(s.ir[p])]++;
      out.ir[q] = j;
      out.v[q] = s.v[p];
    }
  return out;
}

Mat sparse_transpose(const Mat& a) { return boxed(transposed(sparse_of(a))); }

Mat sparse_negate(const Mat& a) {
  return boxed(sparse_mapped(sparse_of(a), [](double x) { return -x; }));
}

Mat sparse_binary(binop_t op, const Mat& a, const Mat& b) {
  bool sa = held_sparse(a), sb = held_sparse(b);
  if ((a.box_ && !sa) || (b.box_ && !sb)) no_cells("+", a, b);
  // A diagonal matrix (eye(n)) added to a sparse one is sparse too, as in M.
  if ((op == op_add || op == op_sub) && ((a.fl_ | b.fl_) & F_DIAG))
    return sparse_binary(op, sa ? a : boxed(to_sparse(a)), sb ? b : boxed(to_sparse(b)));
  // The fast paths: one shape, or a sparse matrix scaled by a finite number.
  if (sa && sb && (op == op_add || op == op_sub || op == op_mul)) {
    const sparse_t &x = sparse_of(a), &y = sparse_of(b);
    if (x.m == y.m && x.n == y.n) return boxed(merged(op, x, y));
  }
  const Mat& other = sa ? b : a;
  if (!(sa && sb) && other.is_real_scalar() && std::isfinite(double(other.r.s))) {
    double k = other.r.s;
    if (op == op_mul || (op == op_div && sa && k != 0))
      return boxed(sparse_mapped(sparse_of(sa ? a : b), [&](double x) { return op == op_mul ? x * k : x / k; }));
  }
  int am = rows_of(a), an = cols_of(a), bm = rows_of(b), bn = cols_of(b);
  bool one_a = am == 1 && an == 1, one_b = bm == 1 && bn == 1;
  if (!one_a && !one_b && ((am != bm && am != 1 && bm != 1) || (an != bn && an != 1 && bn != 1))) {
    static const char* const names[] = {"operator +", "operator -", "product",  "quotient",
                                        "quotient",   "operator .^", "mx_el_eq", "mx_el_ne",
                                        "mx_el_lt",   "mx_el_le",   "mx_el_gt", "mx_el_ge",
                                        "mx_el_and",  "mx_el_or"};
    sparse_nonconformant(names[op], am, an, bm, bn);
  }
  // A sparse matrix times a full one of its shape visits only the stored elements.
  if (op == op_mul && (sa != sb) && am == bm && an == bn && !other.isc()) {
    const sparse_t& s = sparse_of(sa ? a : b);
    const m_type* f = other.re();
    sparse_t out(s.m, s.n);
    for (int j = 0; j < s.n; ++j) {
      for (int p = s.jc[j]; p < s.jc[j + 1]; ++p) {
        double z = s.v[p] * f[std::size_t(j) * s.m + s.ir[p]];
        if (z != 0) out.ir.push_back(s.ir[p]), out.v.push_back(z);
      }
      out.jc[j + 1] = int(out.v.size());
    }
    return boxed(out);
  }
  // Everything else is worked out on the full matrices.
  Mat out = elementwise(op, dense(a), dense(b));
  if (stays_sparse(op, sa, sb) && !out.isc() && !out.islogical()) return boxed(to_sparse(out));
  return out;
}

Mat sparse_matmul(const Mat& a, const Mat& b) {
  bool sa = held_sparse(a), sb = held_sparse(b);
  if ((a.box_ && !sa) || (b.box_ && !sb)) no_cells("*", a, b);
  int am = rows_of(a), an = cols_of(a), bm = rows_of(b), bn = cols_of(b);
  // A number times a matrix is elementwise.
  if ((am == 1 && an == 1) || (bm == 1 && bn == 1)) return sparse_binary(op_mul, a, b);
  if (an != bm) sparse_nonconformant("operator *", am, an, bm, bn);
  if (sa && sb) return boxed(product(sparse_of(a), sparse_of(b)));
  if ((sa ? b : a).isc()) return matmul(dense(a), dense(b));
  Mat out;
  out.alloc(am, bn);
  m_type* d = out.re_w();
  if (sa) {
    // S * F: each column of the result gathers S's columns scaled by F's column.
    const sparse_t& s = sparse_of(a);
    const m_type* f = b.re();
    for (int c = 0; c < bn; ++c)
      for (int k = 0; k < an; ++k) {
        double y = f[std::size_t(c) * bm + k];
        if (y == 0) continue;
        for (int p = s.jc[k]; p < s.jc[k + 1]; ++p) d[std::size_t(c) * am + s.ir[p]] += m_type(s.v[p] * y);
      }
  } else {
    // F * S: column c of the result is F times column c of S.
    const sparse_t& s = sparse_of(b);
    const m_type* f = a.re();
    for (int c = 0; c < bn; ++c)
      for (int p = s.jc[c]; p < s.jc[c + 1]; ++p) {
        const m_type* col = f + std::size_t(s.ir[p]) * am;
        double y = s.v[p];
        for (int i = 0; i < am; ++i) d[std::size_t(c) * am + i] += m_type(col[i] * y);
      }
  }
  return out;
}

Mat sparse_sum(const sparse_t& s, int dim) {
  if (dim == 0) dim = s.m != 1 ? 1 : 2;
  if (dim > 2) return boxed(s);
  std::vector<int> i, j;
  std::vector<double> v;
  for (int c = 0; c < s.n; ++c)
    for (int p = s.jc[c]; p < s.jc[c + 1]; ++p) {
      i.push_back(dim == 1 ? 0 : s.ir[p]);
      j.push_back(dim == 1 ? c : 0);
      v.push_back(s.v[p]);
    }
  return boxed(from_triplets(dim == 1 ? 1 : s.m, dim == 1 ? s.n : 1, i, j, v));
}

// ---- indexing ----

namespace {

// A matrix of the shape of s that holds no elements: the subscript checks
// read only its extents and name.
Mat shape_of(const sparse_t& s, const char* name) {
  Mat x;
  x.m_ = s.m;
  x.n_ = s.n;
  x.name_ = name;
  return x;
}

// The value of element (i, j) (0-based).
double element(const sparse_t& s, int i, int j) {
  auto first = s.ir.begin() + s.jc[j], last = s.ir.begin() + s.jc[j + 1];
  auto at = std::lower_bound(first, last, i);
  return at != last && *at == i ? s.v[std::size_t(at - s.ir.begin())] : 0.0;
}

}  // namespace

Mat sparse_get(const Mat& x, const idx_t& a, const idx_t* b) {
  const sparse_t& s = sparse_of(x);
  if (!b) return boxed(to_sparse(full_of(s).get(a)));
  Mat shape = shape_of(s, x.name_);
  std::vector<std::size_t> is = positions(a, std::size_t(s.m), shape, 1);
  std::vector<std::size_t> js = positions(*b, std::size_t(s.n), shape, 2);
  sparse_t out(int(is.size()), int(js.size()));
  bool all_rows = a.kind == idx_t::all;
  for (std::size_t c = 0; c < js.size(); ++c) {
    int j = int(js[c]);
    if (all_rows) {
      out.ir.insert(out.ir.end(), s.ir.begin() + s.jc[j], s.ir.begin() + s.jc[j + 1]);
      out.v.insert(out.v.end(), s.v.begin() + s.jc[j], s.v.begin() + s.jc[j + 1]);
    } else {
      // Rows in the order the subscript names them; they need not ascend.
      std::vector<std::pair<int, double> > col;
      for (std::size_t r = 0; r < is.size(); ++r) {
        double y = element(s, int(is[r]), j);
        if (y != 0) col.push_back({int(r), y});
      }
      for (const auto& e : col) out.ir.push_back(e.first), out.v.push_back(e.second);
    }
    out.jc[c + 1] = int(out.v.size());
  }
  return boxed(out);
}

void sparse_set(Mat& x, const idx_t& a, const idx_t* b, const Mat& v) {
  const char* name = x.name_;
  if (!held_sparse(x)) {
    // A sparse value assigned into a full matrix gives its elements.
    Mat full = dense(v);
    return b ? x.set(a, *b, full) : x.set(a, full);
  }
  const sparse_t& s = sparse_of(x);
  Mat val = dense(v);
  // One existing element by number subscripts: written into the columns.
  if (b && a.kind == idx_t::num && b->kind == idx_t::num && val.is_real_scalar() && a.v >= 1 &&
      b->v >= 1 && a.v <= s.m && b->v <= s.n && a.v == std::floor(a.v) && b->v == std::floor(b->v)) {
    // An unshared matrix is written in place; a shared one is copied first.
    if (x.box_->refs > 1) {
      x = boxed(sparse_t(s));
      x.name_ = name;
    }
    sparse_t& out = static_cast<sparsebox_t*>(x.box_)->value;
    int i = int(a.v) - 1, j = int(b->v) - 1;
    double y = val.r.s;
    auto first = out.ir.begin() + out.jc[j], last = out.ir.begin() + out.jc[j + 1];
    auto at = std::lower_bound(first, last, i);
    std::size_t p = std::size_t(at - out.ir.begin());
    if (at != last && *at == i) {
      if (y != 0) {
        out.v[p] = y;
      } else {
        out.ir.erase(out.ir.begin() + long(p));
        out.v.erase(out.v.begin() + long(p));
        for (int c = j + 1; c <= out.n; ++c) --out.jc[c];
      }
    } else if (y != 0) {
      out.ir.insert(out.ir.begin() + long(p), i);
      out.v.insert(out.v.begin() + long(p), y);
      for (int c = j + 1; c <= out.n; ++c) ++out.jc[c];
    }
    return;
  }
  // Any other assignment is made on the full matrix.
  Mat full = full_of(s);
  full.name_ = name;
  b ? full.set(a, *b, val) : full.set(a, val);
  x = boxed(to_sparse(full));
  x.name_ = name;
}

void sparse_del(Mat& x, const idx_t& a, const idx_t* b) {
  const char* name = x.name_;
  Mat full = full_of(sparse_of(x));
  full.name_ = name;
  b ? full.del(a, *b) : full.del(a);
  x = boxed(to_sparse(full));
  x.name_ = name;
}

}  // namespace zl
