// Reading values from text by a scanf format, shared by sscanf, fscanf and textscan.
#pragma once
#include <string>
#include <vector>

namespace zl {

// What one scan read: the values in order (each character of %s, %c and %[
// is a value of its own), the number of conversions that stored something,
// whether every storing conversion reads characters, whether it stopped at
// text the format did not match, and how many characters it consumed.
struct scanned_t {
  std::vector<double> values;
  int count = 0;
  bool all_char = false;
  bool mismatch = false;
  std::size_t consumed = 0;
};

// Scans text by the format, starting over at the format's end while text
// remains, until the text ends, a conversion fails, or max_conv conversions
// have stored (0: no limit).
scanned_t scan_text(const std::string& text, const std::string& format, int max_conv);

// One number of text at pos as %f reads it (a sign, digits with a point and
// an exponent, Inf or NaN); false, pos unchanged, when none starts there.
bool scan_number(const std::string& text, std::size_t& pos, double& value);

}  // namespace zl
