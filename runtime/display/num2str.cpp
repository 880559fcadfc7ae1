// num2str, int2str and mat2str: numbers to char rows with the formats Octave's functions choose.
#include <algorithm>
#include <cmath>

#include "base/rterror.h"
#include "display/display.h"

namespace zl {

namespace {

// Builds a 1-by-n char row from the bytes of s; each byte is read as unsigned, so the character
// codes run from 0 to 255.
mvalue char_value(const std::string& s) {
  mvalue v;
  v.cls = vclass::chr;
  v.rows = 1;
  v.cols = static_cast<int>(s.size());
  for (unsigned char c : s) v.re.push_back(c);
  return v;
}

mvalue empty_char() {
  mvalue v;
  v.cls = vclass::chr;
  return v;
}

// Counts the blank and the codes from '\t' (9) to '\r' (13) as white space: tab, newline, vertical
// tab, form feed and carriage return.
bool is_space(double c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Rows padded with blanks into a char matrix, then the columns that are blank
// in every row cut from both sides (Octave's strtrim of a char matrix).
mvalue trimmed_rows(const std::vector<std::string>& lines) {
  // Example: lines "  12" and " 3.5" give width 4, first 1 and last 4, so the result has 3
  // columns, " 12" and "3.5".
  size_t width = 0;
  for (const std::string& l : lines) width = std::max(width, l.size());
  size_t first = width, last = 0;
  for (const std::string& l : lines)
    for (size_t c = 0; c < l.size(); ++c)
      if (!is_space(static_cast<unsigned char>(l[c]))) {
        first = std::min(first, c);
        last = std::max(last, c + 1);
      }
  // When no line holds a non-blank, first stays at width and last at 0, so the result is the empty
  // char value.
  if (first >= last) return empty_char();
  mvalue v;
  v.cls = vclass::chr;
  v.rows = static_cast<int>(lines.size());
  v.cols = static_cast<int>(last - first);
  v.re.assign(static_cast<size_t>(v.rows) * v.cols, ' ');
  for (int r = 0; r < v.rows; ++r)
    for (size_t c = first; c < last && c < lines[r].size(); ++c)
      v.re[r + (c - first) * v.rows] = static_cast<unsigned char>(lines[r][c]);
  return v;
}

// Splits at every '\n', and the text after the last one is a part too: "a\nb\n" gives "a", "b", ""
// with drop_empty false, or "a", "b" with it true.
std::vector<std::string> split_lines(const std::string& s, bool drop_empty) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t nl = s.find('\n', start);
    std::string part = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!drop_empty || !part.empty()) out.push_back(part);
    if (nl == std::string::npos) return out;
    start = nl + 1;
  }
}

// The elements of row-major order (what sprintf(fmt, x.') walks through).
mvalue transposed(const mvalue& v) {
  // Only re is read, so an imaginary part is not copied, and the class is always dbl.
  mvalue t;
  t.cls = vclass::dbl;
  t.rows = v.cols;
  t.cols = v.rows;
  for (int r = 0; r < v.rows; ++r)
    for (int c = 0; c < v.cols; ++c) t.re.push_back(v.re[r + c * v.rows]);
  return t;
}

std::string repeated(const std::string& fmt, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += fmt;
  return s;
}

// Strips trailing white space and NUL characters, so repeating "%d  " twice gives "%d  %d".
std::string deblank(std::string s) {
  while (!s.empty() && (is_space(static_cast<unsigned char>(s.back())) || s.back() == '\0')) s.pop_back();
  return s;
}

// floor(log10(max |x|)) over the finite elements; 0 when there are none or all are 0.
int magnitude(const std::vector<double>& x) {
  // m starts at -1, so input with no finite element returns 0. Example: {-250, 3} gives m 250 and
  // floor(2.39) = 2.
  double m = -1;
  for (double e : x)
    if (std::isfinite(e)) m = std::max(m, std::fabs(e));
  if (m <= 0) return 0;
  return static_cast<int>(std::floor(std::log10(m)));
}

bool any_fraction(const std::vector<double>& x) {
  return std::any_of(x.begin(), x.end(), [](double e) { return std::isfinite(e) && e != std::trunc(e); });
}

bool any_nonfinite(const std::vector<double>& x) {
  return std::any_of(x.begin(), x.end(), [](double e) { return !std::isfinite(e); });
}

std::string g_format(int digits) {
  // g_format(5) gives "%12.5g".
  return "%" + std::to_string(digits + 7) + "." + std::to_string(digits) + "g";
}

// num2str's own choice for a real value: integers in "%{n}.0f", others in
// "%{n+7}.{n}g" with at least five significant digits.
std::string real_default_format(const mvalue& v) {
  // Example: [1 23 456] has magnitude 2 and no fractions, so the format is "%5.0f"; 3.14 gives
  // "%12.5g". Integers of 17 or more digits (ndgt > 15) also take %g, capped at "%23.16g".
  if (v.cls == vclass::logical) return "%3d";
  int ndgt = magnitude(v.re);
  if (ndgt > 15 || any_fraction(v.re)) return g_format(std::min(std::max(ndgt + 5, 5), 16));
  ndgt += 3;
  // Widens the field to at least 5 whenever any element is not finite.
  if (any_nonfinite(v.re)) ndgt = std::max(ndgt, 5);
  return "%" + std::to_string(ndgt) + ".0f";
}

int conversions_in(const std::string& fmt) {
  int n = 0;
  for (size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != '%') continue;
    // A "%%" pair is stepped over and is not counted.
    if (i + 1 < fmt.size() && fmt[i + 1] == '%') ++i;
    else ++n;
  }
  return n;
}

mvalue real_num2str(const mvalue& v, std::string fmt) {
  // A format with one conversion is repeated once per column and ends in a newline, so each row of
  // v gives one line. Example: 2x3 with "%5.0f" becomes "%5.0f%5.0f%5.0f\n". Several conversions,
  // "%s" and "%c" are used as given.
  if (!(conversions_in(fmt) > 1 || fmt == "%s" || fmt == "%c"))
    fmt = deblank(repeated(fmt, v.cols)) + "\n";
  // The transpose makes format_printf, which takes elements in storage order, visit v row by row.
  std::string text = format_printf(fmt, {transposed(v)});
  return trimmed_rows(split_lines(text, true));
}

// Complex rows: each column's real and imaginary part in turn, the blanks
// before the "i" moved behind it.
mvalue complex_num2str(const mvalue& v, const std::string& fmt) {
  // Interleaves the real and imaginary part of each element, row by row, so each repeated pair of
  // conversions takes one element.
  mvalue data;
  data.rows = 1;
  for (int r = 0; r < v.rows; ++r)
    for (int c = 0; c < v.cols; ++c) {
      data.re.push_back(v.re[r + c * v.rows]);
      data.re.push_back(v.im[r + c * v.rows]);
    }
  data.cols = static_cast<int>(data.re.size());
  std::string text = format_printf(deblank(repeated(fmt, v.cols)) + "\n", {data});
  std::string moved;
  for (size_t i = 0; i < text.size();) {
    size_t j = i;
    while (j < text.size() && text[j] == ' ') ++j;
    // A run of blanks before an 'i' comes after it instead ("+2   i" becomes "+2i   "); when the
    // 'i' ends a line the blanks are dropped.
    if (j > i && j < text.size() && text[j] == 'i') {
      bool line_end = j + 1 < text.size() && text[j + 1] == '\n';
      moved += 'i';
      if (!line_end) moved += std::string(j - i, ' ');
      i = j + 1;
    } else if (j > i) {
      moved += text.substr(i, j - i);
      i = j;
    } else {
      moved += text[i++];
    }
  }
  // Drops the last character, the newline that the template's end appends after the last row.
  moved.pop_back();
  return trimmed_rows(split_lines(moved, false));
}

std::string complex_default_format(const mvalue& v) {
  std::vector<double> re_ok, im_ok, both;
  for (int k = 0; k < v.numel(); ++k) {
    if (std::isfinite(v.re[k])) re_ok.push_back(v.re[k]);
    if (std::isfinite(v.im[k])) im_ok.push_back(v.im[k]);
    if (std::isfinite(v.re[k]) && std::isfinite(v.im[k])) {
      both.push_back(v.re[k]);
      both.push_back(v.im[k]);
    }
  }
  // max(max(|re|), max(|im|)) is empty when either part has no finite element.
  int ndgt = re_ok.empty() || im_ok.empty() ? 0 : std::max(magnitude(re_ok), magnitude(im_ok));
  if (any_fraction(both)) {
    std::string g = g_format(std::min(std::max(ndgt + 5, 5), 16));
    // Example: ndgt 0 gives "%12.5g%-+12.5gi"; the '-' left-aligns the signed imaginary part.
    return g + "%-+" + g.substr(1) + "i";
  }
  // Integer parts: ndgt 0 gives "%3.0f%-+3.0fi".
  std::string f = std::to_string(ndgt + 3) + ".0f";
  return "%" + f + "%-+" + f + "i";
}

bool text_arg(const mvalue& v) { return v.cls == vclass::chr && v.rows <= 1; }

std::string row_text(const mvalue& v) {
  std::string s;
  // Each code is cut to an int, then to a char.
  for (double c : v.re) s += static_cast<char>(static_cast<int>(c));
  return s;
}

void check_numeric(const mvalue& v, const char* who, const char* what) {
  // Only cells and structs are refused here.
  if (v.cls == vclass::cell || v.cls == vclass::strct)
    rt_error(std::string(who) + ": " + what + " must be a numeric, logical, or character array");
}

}  // namespace

mvalue num2str(const mvalue& v) {
  check_numeric(v, "num2str", "X");
  // A char input is returned unchanged.
  if (v.cls == vclass::chr) return v;
  if (v.numel() == 0) return empty_char();
  if (v.is_complex()) return complex_num2str(v, complex_default_format(v));
  return real_num2str(v, real_default_format(v));
}

mvalue num2str(const mvalue& v, const mvalue& arg) {
  check_numeric(v, "num2str", "X");
  if (v.cls == vclass::chr) return v;
  if (v.numel() == 0) return empty_char();
  std::string fmt;
  if (text_arg(arg)) {
    fmt = row_text(arg);
    // For complex input the imaginary conversion is the format with its first character swapped
    // for "%-+" and an "i" appended: "%8.3f" gives "%8.3f%-+8.3fi". The min guards an empty
    // format.
    if (v.is_complex()) fmt = deblank(fmt) + "%-+" + fmt.substr(std::min<size_t>(1, fmt.size())) + "i";
  } else if (arg.cls != vclass::chr && arg.numel() == 1 && !arg.is_complex() && arg.re[0] >= 0 &&
             arg.re[0] == std::trunc(arg.re[0])) {
    int p = static_cast<int>(arg.re[0]);
    // Precision 4 gives "%11.4g" for real values and "%4d" for logical ones.
    if (v.is_complex()) fmt = g_format(p) + "%-+" + g_format(p).substr(1) + "i";
    else fmt = v.cls == vclass::logical ? "%" + std::to_string(p) + "d" : g_format(p);
  } else {
    rt_error("num2str: PRECISION must be a scalar integer >= 0");
  }
  return v.is_complex() ? complex_num2str(v, fmt) : real_num2str(v, fmt);
}

mvalue int2str(const mvalue& v) {
  check_numeric(v, "int2str", "N");
  if (v.cls == vclass::chr) return v;
  if (v.numel() == 0) return empty_char();
  mvalue n;
  n.rows = v.rows;
  n.cols = v.cols;
  // Rounds the real part half away from zero (2.5 gives 3, -2.5 gives -3).
  for (double x : v.re) n.re.push_back(std::round(x));
  int ndgt = magnitude(n.re) + 3;
  if (any_nonfinite(n.re)) ndgt = std::max(ndgt, 5);
  // Always repeats one integer conversion per column.
  std::string fmt = repeated("%" + std::to_string(ndgt) + ".0f", v.cols) + "\n";
  return trimmed_rows(split_lines(format_printf(fmt, {transposed(n)}), true));
}

mvalue mat2str(const mvalue& v, int precision) {
  if (v.cls != vclass::dbl && v.cls != vclass::logical) rt_error("Invalid call to mat2str.  Correct usage is:\n\n -- S = mat2str (X, N)\n -- S = mat2str (X, N, \"class\")");
  std::string p = std::to_string(precision);
  // With precision 15: "%.15g", or "%.15g%+.15gi" when complex.
  std::string fmt = v.is_complex() ? "%." + p + "g%+." + p + "gi" : "%." + p + "g";
  // Octave transposes a matrix before printing it, which drops an imaginary
  // part that is zero everywhere: -0 then prints as +0.
  bool zero_im = v.numel() > 1 && v.is_complex() &&
                 std::all_of(v.im.begin(), v.im.end(), [](double y) { return y == 0; });
  auto element = [&](int k) -> std::string {
    // Logical elements print as "true" and "false", never as numbers.
    if (v.cls == vclass::logical) return v.re[k] != 0 ? "true" : "false";
    mvalue x;
    x.rows = 1;
    x.re.push_back(v.re[k]);
    if (v.is_complex()) x.re.push_back(zero_im ? 0.0 : v.im[k]);
    x.cols = static_cast<int>(x.re.size());
    return format_printf(fmt, {x});
  };
  // Empty gives "[]", a scalar has no brackets, and [1 2;3 4] gives "[1 2;3 4]".
  if (v.numel() == 0) return char_value("[]");
  if (v.numel() == 1) return char_value(element(0));
  std::string s = "[";
  for (int r = 0; r < v.rows; ++r) {
    if (r > 0) s += ";";
    for (int c = 0; c < v.cols; ++c) s += (c > 0 ? " " : "") + element(r + c * v.rows);
  }
  return char_value(s + "]");
}

}  // namespace zl
