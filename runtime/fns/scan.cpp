// Formatted reading: the scanf engine, sscanf and fscanf with their size arguments.
#include "fns/scan.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fns/streams.h"
#include "fns/util.h"

namespace zl {

namespace {

// One piece of a scanf format: blanks (skip any blanks of the text), a
// character the text must hold, or a conversion %[*][width]type.
struct scan_piece_t {
  enum kind_t { BLANKS, LITERAL, CONVERSION } kind;
  char ch = 0;            // the literal character, or the conversion type
  bool discard = false;   // %*d: read, not stored
  int width = 0;          // 0: as far as the conversion reads
  std::string set;        // %[...]: the characters, after a leading ^ when negated
  explicit scan_piece_t(kind_t k, char c = 0) : kind(k), ch(c) {}
};

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The format's pieces; the length modifiers h, l and L change nothing here.
std::vector<scan_piece_t> parse_format(const std::string& f) {
  std::vector<scan_piece_t> pieces;
  for (std::size_t k = 0; k < f.size();) {
    if (is_blank(f[k])) {
      while (k < f.size() && is_blank(f[k])) ++k;
      pieces.emplace_back(scan_piece_t::BLANKS);
      continue;
    }
    if (f[k] != '%' || (k + 1 < f.size() && f[k + 1] == '%')) {
      pieces.emplace_back(scan_piece_t::LITERAL, f[k]);
      k += f[k] == '%' ? 2 : 1;
      continue;
    }
    scan_piece_t p(scan_piece_t::CONVERSION);
    ++k;
    if (k < f.size() && f[k] == '*') p.discard = true, ++k;
    while (k < f.size() && std::isdigit(static_cast<unsigned char>(f[k]))) p.width = p.width * 10 + (f[k++] - '0');
    while (k < f.size() && (f[k] == 'h' || f[k] == 'l' || f[k] == 'L')) ++k;
    if (k >= f.size()) rt_error("scanf: invalid format specifier");
    p.ch = f[k++];
    if (p.ch == '[') {
      if (k >= f.size()) rt_error("scanf: invalid format specifier");
      std::size_t close = f.find(']', k + (f[k] == '^' ? 2 : 1));
      if (close == std::string::npos) rt_error("scanf: invalid format specifier");
      p.set = f.substr(k, close - k);
      k = close + 1;
    } else if (!std::strchr("diuoxXfeEgGsc", p.ch)) {
      rt_error(std::string("scanf: invalid format specifier"));
    }
    pieces.push_back(p);
  }
  return pieces;
}

// A run of digits of the base at pos, at most limit characters; its value.
bool scan_digits(const std::string& t, std::size_t& pos, std::size_t limit, int base, double& v) {
  std::size_t start = pos;
  v = 0;
  while (pos < limit) {
    int c = std::tolower(static_cast<unsigned char>(t[pos])), d = std::isdigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
    if (d >= base) break;
    v = v * base + d;
    ++pos;
  }
  return pos > start;
}

// An integer of %d, %u, %o, %x or %i: a sign, then digits of the base (%i
// takes 0x for hexadecimal and a leading 0 for octal).
bool scan_integer(const std::string& t, std::size_t& pos, std::size_t limit, char type, double& v) {
  std::size_t p = pos;
  double sign = 1;
  if (p < limit && (t[p] == '+' || t[p] == '-')) sign = t[p++] == '-' ? -1 : 1;
  int base = type == 'o' ? 8 : type == 'x' || type == 'X' ? 16 : 10;
  bool hex_prefix = p + 1 < limit && t[p] == '0' && (t[p + 1] == 'x' || t[p + 1] == 'X');
  if (type == 'i' && hex_prefix) base = 16;
  else if (type == 'i' && p < limit && t[p] == '0') base = 8;
  if (base == 16 && hex_prefix && p + 2 < limit && std::isxdigit(static_cast<unsigned char>(t[p + 2]))) p += 2;
  if (!scan_digits(t, p, limit, base, v)) return false;
  v *= sign;
  // %u stores a negative number as the unsigned 32-bit integer of its bits.
  if (type == 'u' && v < 0) v += 4294967296.0;
  pos = p;
  return true;
}

bool scan_word(const std::string& t, std::size_t& pos, std::size_t limit, const char* word) {
  std::size_t n = std::strlen(word);
  if (pos + n > limit) return false;
  for (std::size_t k = 0; k < n; ++k)
    if (std::tolower(static_cast<unsigned char>(t[pos + k])) != word[k]) return false;
  pos += n;
  return true;
}

// A number of %f, %e or %g within limit.
bool scan_float(const std::string& t, std::size_t& pos, std::size_t limit, double& v) {
  std::size_t p = pos;
  double sign = 1;
  if (p < limit && (t[p] == '+' || t[p] == '-')) sign = t[p++] == '-' ? -1 : 1;
  if (scan_word(t, p, limit, "inf")) {
    v = sign * HUGE_VAL;
    pos = p;
    return true;
  }
  if (scan_word(t, p, limit, "nan")) {
    v = NAN;
    pos = p;
    return true;
  }
  std::size_t digits_at = p, digits = 0;
  while (p < limit && std::isdigit(static_cast<unsigned char>(t[p]))) ++p, ++digits;
  if (p < limit && t[p] == '.') {
    ++p;
    while (p < limit && std::isdigit(static_cast<unsigned char>(t[p]))) ++p, ++digits;
  }
  if (digits == 0) return false;
  if (p < limit && (t[p] == 'e' || t[p] == 'E')) {
    std::size_t e = p + 1;
    if (e < limit && (t[e] == '+' || t[e] == '-')) ++e;
    if (e < limit && std::isdigit(static_cast<unsigned char>(t[e]))) {
      p = e;
      while (p < limit && std::isdigit(static_cast<unsigned char>(t[p]))) ++p;
    }
  }
  v = sign * std::strtod(t.substr(digits_at, p - digits_at).c_str(), nullptr);
  pos = p;
  return true;
}

bool in_set(const std::string& set, char c) {
  bool negated = !set.empty() && set[0] == '^';
  std::string chars = negated ? set.substr(1) : set;
  bool found = false;
  for (std::size_t k = 0; k < chars.size() && !found; ++k) {
    if (k + 2 < chars.size() && chars[k + 1] == '-') {
      found = c >= chars[k] && c <= chars[k + 2];
      k += 2;
    } else {
      found = c == chars[k];
    }
  }
  return found != negated;
}

// The outcome of one piece: it read, the text ended, or it did not match.
enum step_t { READ, AT_END, NO_MATCH };

// One conversion at pos: the values it stores go to out.
step_t convert(const scan_piece_t& p, const std::string& t, std::size_t& pos, std::vector<double>& out) {
  if (p.ch != 'c' && p.ch != '[')
    while (pos < t.size() && is_blank(t[pos])) ++pos;
  if (pos >= t.size()) return AT_END;
  std::size_t limit = p.width > 0 ? std::min(t.size(), pos + p.width) : t.size();
  double v;
  switch (p.ch) {
    case 's':  // s: a word up to the next blank
      while (pos < limit && !is_blank(t[pos])) out.push_back(static_cast<unsigned char>(t[pos++]));
      return READ;
    case 'c':  // c: width characters (one by default), blanks included
      limit = std::min(t.size(), pos + (p.width > 0 ? p.width : 1));
      while (pos < limit) out.push_back(static_cast<unsigned char>(t[pos++]));
      return READ;
    case '[': {  // [set]: the characters of the set
      std::size_t start = pos;
      while (pos < limit && in_set(p.set, t[pos])) out.push_back(static_cast<unsigned char>(t[pos++]));
      return pos > start ? READ : NO_MATCH;
    }
    case 'f': case 'e': case 'E': case 'g': case 'G':
      if (!scan_float(t, pos, limit, v)) return NO_MATCH;
      out.push_back(v);
      return READ;
    default:
      if (!scan_integer(t, pos, limit, p.ch, v)) return NO_MATCH;
      out.push_back(v);
      return READ;
  }
}

// Blanks or a literal character at pos.
step_t match(const scan_piece_t& p, const std::string& t, std::size_t& pos) {
  if (p.kind == scan_piece_t::BLANKS) {
    while (pos < t.size() && is_blank(t[pos])) ++pos;
    return READ;
  }
  if (pos >= t.size()) return AT_END;
  if (t[pos] != p.ch) return NO_MATCH;
  ++pos;
  return READ;
}

}  // namespace

bool scan_number(const std::string& text, std::size_t& pos, double& value) {
  return scan_float(text, pos, text.size(), value);
}

scanned_t scan_text(const std::string& text, const std::string& format, int max_conv) {
  std::vector<scan_piece_t> pieces = parse_format(format);
  scanned_t r;
  r.all_char = true;
  bool any = false;
  for (const scan_piece_t& p : pieces)
    if (p.kind == scan_piece_t::CONVERSION && !p.discard) {
      any = true;
      if (p.ch != 's' && p.ch != 'c' && p.ch != '[') r.all_char = false;
    }
  if (!any) return r;
  std::size_t pos = 0;
  for (;;) {
    std::size_t cycle_start = pos;
    for (const scan_piece_t& p : pieces) {
      std::vector<double> got;
      step_t s = p.kind == scan_piece_t::CONVERSION ? convert(p, text, pos, got) : match(p, text, pos);
      if (s != READ) {
        r.mismatch = s == NO_MATCH;
        r.consumed = pos;
        return r;
      }
      if (p.kind != scan_piece_t::CONVERSION || p.discard) continue;
      r.values.insert(r.values.end(), got.begin(), got.end());
      if (++r.count == max_conv) {
        r.consumed = pos;
        return r;
      }
    }
    // A format that consumed nothing in a whole round would go on forever.
    if (pos == cycle_start || pos >= text.size()) break;
  }
  r.consumed = pos;
  return r;
}

// The value that sscanf and fscanf return: a column of the values (a row of
// characters when every conversion reads characters), or the matrix that the
// size argument asks for, filled by columns and padded with zeros.
static Mat shaped(const scanned_t& s, double nr, double nc, bool one_size) {
  int n = int(s.values.size());
  int rows, cols;
  if (n == 0) {
    rows = s.all_char ? 1 : 0;
    cols = s.all_char ? 0 : 1;
  } else if (one_size) {
    rows = s.all_char ? 1 : n;
    cols = s.all_char ? n : 1;
  } else if (!std::isinf(nc)) {
    rows = int(nr);
    cols = int(nc);
  } else if (s.all_char && n <= nr) {
    rows = n;
    cols = 1;
  } else {
    rows = int(nr);
    cols = (n + rows - 1) / rows;
  }
  Mat x = real_mat(rows, cols);
  m_type* d = x.re_w();
  for (std::size_t k = 0; k < x.numel() && k < s.values.size(); ++k) d[k] = m_type(s.values[k]);
  if (s.all_char) x.setstr(1);
  return x;
}

// The size argument: Inf or n (at most n values), or [m n] with n finite or Inf.
static Mat scan_by_size(const std::string& text, const Mat& fmt, const Mat* size, const char* who,
                        scanned_t& s) {
  if (!fmt.isstr()) rt_error(std::string(who) + ": format TEMPLATE must be a string");
  double nr = INFINITY, nc = 1;
  bool one_size = true;
  if (size) {
    std::vector<double> v = values_of(*size);
    if (v.size() == 2 && !std::isinf(v[0])) {
      nr = v[0];
      nc = v[1];
      one_size = false;
    } else if (v.size() == 1) {
      nr = v[0];
    } else if (v.size() == 2) {
      rt_error(std::string(who) + ": infinite value invalid as size specification");
    } else {
      rt_error(std::string(who) + ": invalid size specification");
    }
    if (nr < 0 || nc < 0 || std::isnan(nr) || std::isnan(nc))
      rt_error(std::string(who) + ": invalid size specification");
  }
  int max_conv = one_size ? (std::isinf(nr) ? 0 : int(nr)) : std::isinf(nc) ? 0 : int(nr * nc);
  if (max_conv == 0 && (nr == 0 || nc == 0)) return shaped(scanned_t{}, nr, nc, one_size);
  s = scan_text(text, text_of(fmt), max_conv);
  return shaped(s, nr, nc, one_size);
}

// fscanf reads the rest of the file and leaves the file where the scan stopped.
static Mat fscan(const Mat& fid, const Mat& fmt, const Mat* size, scanned_t& s) {
  std::FILE* f = stream_of(fid, "fscanf");
  long start = std::ftell(f);
  std::string text = read_rest(f);
  Mat x = scan_by_size(text, fmt, size, "fscanf", s);
  if (start >= 0) std::fseek(f, start + long(s.consumed), SEEK_SET);
  if (s.consumed >= text.size()) std::fgetc(f);  // at the end: feof is true, as in M
  return x;
}

// Every form of sscanf (a string source) and fscanf (a file id): the value,
// and the count and the message when they are asked for.
static Mat scan_call(const Mat& source, bool file, const Mat& fmt, const Mat* size, Mat* count = nullptr,
                     Mat* msg = nullptr) {
  const char* who = file ? "fscanf" : "sscanf";
  if (!file && !source.isstr() && !source.isempty()) rt_error("sscanf: argument STRING must be a string");
  scanned_t s;
  Mat x = file ? fscan(source, fmt, size, s) : scan_by_size(text_of(source), fmt, size, who, s);
  if (count) *count = Mat(double(s.count));
  if (msg) *msg = TM(s.mismatch ? std::string(who) + ": format failed to match" : std::string());
  return x;
}

}  // namespace zl

Mat sscanf(const Mat& str, const Mat& fmt) { return zl::scan_call(str, false, fmt, nullptr); }
Mat sscanf(const Mat& str, const Mat& fmt, const Mat& size) { return zl::scan_call(str, false, fmt, &size); }
void sscanf(const Mat& str, const Mat& fmt, i_o_t, Mat& x, Mat& count) {
  x = zl::scan_call(str, false, fmt, nullptr, &count);
}
void sscanf(const Mat& str, const Mat& fmt, i_o_t, Mat& x, Mat& count, Mat& msg) {
  x = zl::scan_call(str, false, fmt, nullptr, &count, &msg);
}
void sscanf(const Mat& str, const Mat& fmt, const Mat& size, i_o_t, Mat& x, Mat& count) {
  x = zl::scan_call(str, false, fmt, &size, &count);
}
void sscanf(const Mat& str, const Mat& fmt, const Mat& size, i_o_t, Mat& x, Mat& count, Mat& msg) {
  x = zl::scan_call(str, false, fmt, &size, &count, &msg);
}

Mat fscanf(const Mat& fid, const Mat& fmt) { return zl::scan_call(fid, true, fmt, nullptr); }
Mat fscanf(const Mat& fid, const Mat& fmt, const Mat& size) { return zl::scan_call(fid, true, fmt, &size); }
void fscanf(const Mat& fid, const Mat& fmt, i_o_t, Mat& x, Mat& count) {
  x = zl::scan_call(fid, true, fmt, nullptr, &count);
}
void fscanf(const Mat& fid, const Mat& fmt, i_o_t, Mat& x, Mat& count, Mat& msg) {
  x = zl::scan_call(fid, true, fmt, nullptr, &count, &msg);
}
void fscanf(const Mat& fid, const Mat& fmt, const Mat& size, i_o_t, Mat& x, Mat& count) {
  x = zl::scan_call(fid, true, fmt, &size, &count);
}
void fscanf(const Mat& fid, const Mat& fmt, const Mat& size, i_o_t, Mat& x, Mat& count, Mat& msg) {
  x = zl::scan_call(fid, true, fmt, &size, &count, &msg);
}
