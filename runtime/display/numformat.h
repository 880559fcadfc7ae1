// Internal to the display family: the field formats of Octave's "format short"
// and the text of one number in such a field. Not part of the public interface.
#pragma once
#include <string>

namespace zl {

struct mvalue;

// How the numbers of one value are written: as integers, with a fixed number
// of decimals, or in e-notation (four decimals). `fw` is the field width and
// includes the place of a sign; for complex values it is the real part's field.
struct num_format {
  enum kind_t { integer, fixed, expo } kind = integer;
  int fw = 0;      // real (or only) field
  int rd = 0;      // decimals of the fixed kind
  int ifw = 0;     // imaginary field of a complex value
  bool one_digit = false;  // integer fields that show finite numbers with one significant digit
};

// Format of a real scalar, of a real matrix (range: the value is a range not
// written since), and of a complex scalar or matrix (re/im of equal length).
num_format scalar_format(double x);
num_format matrix_format(const double* x, int n, bool range);
num_format complex_format(const double* re, const double* im, int n);

// While it lives, the formats are those of single values when `on` (in
// "format long" 8 significant digits instead of 16).
struct single_scope {
  explicit single_scope(bool on);
  ~single_scope();
  single_scope(const single_scope&) = delete;
  single_scope& operator=(const single_scope&) = delete;

 private:
  bool on_, was_long_;
};

// One number in `fw` characters, right-aligned (fw 0: as wide as needed).
std::string format_number(double x, const num_format& f, int fw);

// One complex element: real field, " + " or " - ", imaginary field, "i".
std::string format_complex(double re, double im, const num_format& f);

}  // namespace zl
