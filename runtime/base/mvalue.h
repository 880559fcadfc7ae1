// A plain, self-contained description of one M value. The display and the
// file formats work on it, so that they depend on nothing but the standard
// library; the matrix class converts to and from it.
#pragma once
#include <string>
#include <vector>

#include "base/numclass.h"

namespace zl {

enum class vclass { dbl, logical, chr, cell, strct, fhandle };
// How M stores a numeric matrix, when it shows: a diagonal or permutation
// matrix is displayed under a heading.
enum class mkind { full, diagonal, permutation };

struct mvalue {
  vclass cls = vclass::dbl;
  nclass num = nclass::dbl;         // the numeric class of a dbl value (int8 ... single)
  int rows = 0, cols = 0;
  std::vector<double> re;           // rows*cols, column-major (dbl, logical, chr codes)
  std::vector<double> im;           // empty when the value is real
  bool range = false;               // made by a non-integer range and not written since
  mkind kind = mkind::full;
  std::vector<mvalue> elems;        // cell: rows*cols entries, column-major;
                                    // struct: for each element (column-major) one value per field
  std::vector<std::string> fields;  // struct field names, in order
  std::string text;                 // function handle: "@sin", "@(x) x + 1"
  std::vector<int> nd;              // every extent of an array of more than two
                                    // dimensions (rows first; cols is the product
                                    // of the others); empty for a matrix
  bool sparse = false;              // a sparse dbl matrix: re holds the stored
  std::vector<int> ir, jc;          // (nonzero) elements in column order, ir their
                                    // rows (0-based), jc each column's first (cols+1)

  bool is_complex() const { return !im.empty(); }
  int numel() const { return rows * cols; }
};

}  // namespace zl
