// Value texts and the recorded results that the builtin tests compare with.
// The runtime's own header first: its standard headers precede zorlib.h's macros.
#include "core/sparse.h"
#include "fns_test.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace fns_test {

// M's NA: a NaN with the bit pattern that M prints as "NA".
static bool is_na(double v) {
  // memcpy reads the bits without aliasing the double. An == test on the value could not work,
  // because every NaN, NA included, compares unequal.
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits == 0x7FF840F440000000ULL;
}

// Significant digits used by num: show runs with 10, and exact raises it to 17 for one call and
// sets it back.
static int digits = 10;

static std::string num(double v) {
  if (is_na(v)) return "NA";
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
  char b[40];
  // With 10 digits, 1.0/3 prints as 0.3333333333; with 17 it prints as 0.33333333333333331.
  std::snprintf(b, sizeof b, "%.*g", digits, v);
  return b;
}

// Elements are stored by column, with element (i, j) at j * rows + i. So ['ab'; 'cd'] is held as a
// c b d and comes out as "ab|cd".
static std::string chars(const Mat& x) {
  std::string t;
  for (int i = 0; i < x.rows(); ++i) {
    if (i > 0) t += '|';
    for (int j = 0; j < x.cols(); ++j) t += char(int(x.re()[std::size_t(j) * x.rows() + i]));
  }
  return t;
}

std::string show(const Mat& x) {
  // A cell held in a Mat is shown as its contents, and a sparse value as its full matrix.
  if (zl::held_cell(x)) return show(zl::unboxed(x));
  if (zl::held_sparse(x)) return show(full(x));  // the recorder shows a sparse value by its elements
  if (zl::held_struct(x)) {
    Cell names = fieldnames(x);
    std::string t = "struct " + std::to_string(int(x.size(1))) + "x" + std::to_string(int(x.size(2))) + ": ";
    for (std::size_t j = 0; j < names.numel(); ++j) t += (j ? "," : "") + chars(names.re()[j]);
    t += " {";
    // Elements go in linear order from 1, each listing its fields in fieldnames order, all joined
    // by "; ".
    for (std::size_t k = 1; k <= std::size_t(x.size()); ++k)
      for (std::size_t j = 0; j < names.numel(); ++j)
        t += (k > 1 || j ? "; " : "") + show(FR(x.get(double(k)), names.re()[j]));
    return t + "}";
  }
  std::string cls = x.isc() ? "complex" : chars(class_(x));
  std::string t = cls + " " + std::to_string(x.rows()) + "x" + std::to_string(x.cols()) + ":";
  if (x.isstr()) return t + " '" + chars(x) + "'";
  for (std::size_t k = 0; k < x.numel(); ++k) {
    t += " " + num(x.re()[k]);
    if (x.isc()) {
      std::string im = num(x.im()[k]);
      // num already writes a minus sign, so "+" is added only otherwise: 1-2i, 1+2i.
      t += (im[0] == '-' ? "" : "+") + im + "i";
    }
  }
  return t;
}

std::string exact(const Mat& x) {
  digits = 17;
  std::string t = show(x);
  digits = 10;
  return t;
}

std::string show(const Cell& x) {
  std::string t = "cell " + std::to_string(x.rows()) + "x" + std::to_string(x.cols()) + ": {";
  for (std::size_t k = 0; k < x.numel(); ++k) t += (k ? "; " : "") + show(x.re()[k]);
  return t + "}";
}

// Lines have the form "key => value". A line without " => " is skipped, and a repeated key keeps
// its last value. A missing file gives an empty table, so every row reads "(not recorded)".
static std::map<std::string, std::string> load() {
  std::map<std::string, std::string> m;
  std::ifstream in(std::string(FIXTURE_DIR) + "cases.out");
  std::string line;
  while (std::getline(in, line)) {
    std::size_t arrow = line.find(" => ");
    if (arrow != std::string::npos) m[line.substr(0, arrow)] = line.substr(arrow + 4);
  }
  return m;
}

std::string recorded(const std::string& key) {
  static const std::map<std::string, std::string> table = load();
  auto it = table.find(key);
  return it == table.end() ? "(not recorded)" : it->second;
}

void check_rows(const row_t* rows, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    std::string got;
    try {
      got = rows[k].got();
    } catch (const rt_test::rt_failure& e) {
      got = "error: ";
      for (const char* c = e.what(); *c; ++c) got += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    }
    EXPECT_EQ(got, recorded(rows[k].key)) << "case " << rows[k].key;
  }
}

}  // namespace fns_test
