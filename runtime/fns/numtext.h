// Reading numbers from text for str2double and str2num (internal to the builtins).
#pragma once
#include <string>
#include <vector>

#include "zorlib.h"

namespace zl {

// One real or complex number ("2.5", "-Inf", "1e3", "3-4i", "i"), blanks
// around it allowed; false when the text is anything else.
bool read_double(const std::string& text, double& re, double& im);

// The matrix that text writes with numbers, the constants pi, e, Inf, NaN,
// i and j, + - * / ^ (also .* ./ .^), parentheses, and , ; or blanks and new
// lines between elements and rows; false when the text is anything else.
bool read_numbers(const std::string& text, Mat& out);

// A column of the values; complex when any imaginary part is nonzero.
Mat complex_column(const std::vector<double>& re, const std::vector<double>& im);
// x with the given imaginary parts, left real when they are all zero.
Mat with_imag(const Mat& x, const std::vector<double>& im);

}  // namespace zl
