// Between matrices and cells of blocks, and shapes: cell2mat, mat2cell,
// num2cell along dimensions, squeeze and common_size.
#include <cmath>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

// The sizes of the blocks along one dimension of a matrix that has total
// elements there.
static std::vector<int> block_sizes(const Mat& d, int total, int dim) {
  std::vector<int> sizes;
  double sum = 0;
  for (std::size_t k = 0; k < d.numel(); ++k) {
    double v = d.re()[k];
    if (!(v >= 0) || v != std::floor(v))
      rt_error("mat2cell: dimension vectors must contain non-negative integers");
    sizes.push_back(int(v));
    sum += v;
  }
  if (sum != total)
    rt_error("mat2cell: mismatch on dimension " + std::to_string(dim) + " (" + std::to_string(total) +
             " != " + std::to_string(long(sum)) + ")");
  return sizes;
}

static Mat span(int from, int count) {
  Mat k = real_mat(1, count);
  for (int t = 0; t < count; ++t) k.re_w()[t] = m_type(from + t + 1);
  return k;
}

}  // namespace zl

// The blocks of each row of cells side by side, the rows one above the other.
Mat cell2mat(const Cell& c) {
  if (c.isempty()) return Mat(zl::nop_t());
  std::vector<Mat> e = zl::elements_of(c);
  for (const Mat& m : e)
    if (m.box_) zl::rt_error("cell2mat: wrong type elements or mixed cells, structs, and matrices");
  std::vector<Mat> rows;
  for (int i = 0; i < c.rows(); ++i) {
    std::vector<Mat> row;
    for (int j = 0; j < c.cols(); ++j) row.push_back(e[std::size_t(j) * c.rows() + i]);
    rows.push_back(horzcat(zl::cell_of(1, int(row.size()), row)));
  }
  return vertcat(zl::cell_of(1, int(rows.size()), rows));
}
Mat cell2mat(const Mat& x) {
  if (x.box_) return cell2mat(zl::unboxed(x));
  zl::rt_error("cell2mat: C must be a cell array");
}

Cell mat2cell(const Mat& a, const Mat& r) { return mat2cell(a, r, Mat(m_type(zl::dense(a).cols()))); }
Cell mat2cell(const Mat& a, const Mat& r, const Mat& c) {
  if (zl::held_sparse(a)) {  // blocks of a sparse matrix are sparse
    Cell blocks = mat2cell(zl::dense(a), r, c);
    for (std::size_t k = 0; k < blocks.numel(); ++k) blocks.re_w()[k] = zl::resparse(blocks.re()[k]);
    return blocks;
  }
  std::vector<int> rs = zl::block_sizes(r, a.rows(), 1), cs = zl::block_sizes(c, a.cols(), 2);
  std::vector<Mat> blocks(rs.size() * cs.size());
  int col = 0;
  for (std::size_t j = 0; j < cs.size(); col += cs[j], ++j) {
    int row = 0;
    for (std::size_t i = 0; i < rs.size(); row += rs[i], ++i)
      blocks[j * rs.size() + i] = a.get(zl::idx_t(zl::span(row, rs[i])), zl::idx_t(zl::span(col, cs[j])));
  }
  return zl::cell_of(int(rs.size()), int(cs.size()), blocks);
}

// num2cell(x, dims): the cell holds the whole columns (dims 1), rows (2) or
// matrix (both).
Cell num2cell(const Mat& x, const Mat& dims) {
  bool down = false, across = false;
  for (std::size_t k = 0; k < dims.numel(); ++k) {
    double d = dims.re()[k];
    if (!(d >= 1) || d != std::floor(d))
      zl::rt_error("num2cell: DIMS must be a valid array of integers between 1 and ndims (A)");
    down = down || d == 1;
    across = across || d == 2;
  }
  int rows = down ? 1 : x.rows(), cols = across ? 1 : x.cols();
  std::vector<Mat> parts;
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i)
      parts.push_back(x.get(zl::idx_t(down ? zl::span(0, x.rows()) : zl::span(i, 1)),
                            zl::idx_t(across ? zl::span(0, x.cols()) : zl::span(j, 1))));
  return zl::cell_of(rows, cols, parts);
}


// [err, a, b, ...] = common_size(a, b, ...): the 1x1 arguments grown to the
// size of the others; err is 1 (and the arguments unchanged) when the
// others differ in size.
namespace zl {
static Mat common_sizes(std::vector<Mat*> out, const std::vector<const Mat*>& in) {
  int rows = -1, cols = -1;
  bool fit = true;
  for (const Mat* a : in) {
    if (a->numel() == 1) continue;
    if (rows < 0) rows = a->rows(), cols = a->cols();
    else if (a->rows() != rows || a->cols() != cols) fit = false;
  }
  for (std::size_t k = 0; k < in.size(); ++k) {
    Mat v = *in[k];
    if (fit && rows >= 0 && v.numel() == 1) v = repmat(v, Mat(m_type(rows)), Mat(m_type(cols)));
    if (k < out.size() && out[k]) *out[k] = v;
  }
  return Mat(m_type(fit ? 0 : 1));
}
}  // namespace zl

Mat common_size(const Mat& a, const Mat& b) { return zl::common_sizes({}, {&a, &b}); }
Mat common_size(const Mat& a, const Mat& b, const Mat& c) { return zl::common_sizes({}, {&a, &b, &c}); }
void common_size(const Mat& a, const Mat& b, i_o_t, Mat& err, Mat& ya) {
  err = zl::common_sizes({&ya}, {&a, &b});
}
void common_size(const Mat& a, const Mat& b, i_o_t, Mat& err, Mat& ya, Mat& yb) {
  err = zl::common_sizes({&ya, &yb}, {&a, &b});
}
void common_size(const Mat& a, const Mat& b, const Mat& c, i_o_t, Mat& err, Mat& ya) {
  err = zl::common_sizes({&ya}, {&a, &b, &c});
}
void common_size(const Mat& a, const Mat& b, const Mat& c, i_o_t, Mat& err, Mat& ya, Mat& yb) {
  err = zl::common_sizes({&ya, &yb}, {&a, &b, &c});
}
void common_size(const Mat& a, const Mat& b, const Mat& c, i_o_t, Mat& err, Mat& ya, Mat& yb, Mat& yc) {
  err = zl::common_sizes({&ya, &yb, &yc}, {&a, &b, &c});
}
