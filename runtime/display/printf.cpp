// The printf family's formatting: escapes, template reuse, and Octave's conversion rules for M values.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "base/rterror.h"
#include "display/display.h"

namespace zl {

namespace {

// One piece of the template: literal text, then (when `conv`) one conversion.
struct piece {
  std::string text;
  bool conv = false;
  std::string flags;
  int width = -1, prec = -1;  // -1: not given
  bool width_star = false, prec_star = false;
  char type = 0;
};

int octal_digit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}


// Digits of a width or precision, kept below INT_MAX.
int read_number(const std::string& s, size_t& i) {
  long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = std::min(v * 10 + (s[i++] - '0'), 2147483647L);
  return static_cast<int>(v);
}

bool integer_type(char t) { return t == 'd' || t == 'i' || t == 'o' || t == 'u' || t == 'x' || t == 'X'; }

// Reads the conversion after a '%' at s[i]; returns false for "%%" (a literal '%').
bool parse_conversion(const std::string& s, size_t& i, piece& p, const char* who) {
  const std::string invalid = std::string(who) + ": invalid format specified";
  while (i < s.size() && std::string("-+ #0").find(s[i]) != std::string::npos) p.flags += s[i++];
  if (i < s.size() && s[i] == '*') {
    p.width_star = true;
    ++i;
  } else if (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    p.width = read_number(s, i);
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (i < s.size() && s[i] == '*') {
      p.prec_star = true;
      ++i;
    } else {
      p.prec = read_number(s, i);
    }
  }
  bool modifier = false;
  while (i < s.size() && (s[i] == 'l' || s[i] == 'h')) {
    modifier = true;
    ++i;
  }
  if (i == s.size()) rt_error(invalid);
  char t = s[i++];
  if (t == '%') return false;
  if (std::string("diouxXcsfeEgG").find(t) == std::string::npos || (modifier && !integer_type(t)))
    rt_error(invalid);
  p.type = t;
  return true;
}

std::vector<piece> parse_template(const std::string& s, const char* who) {
  std::vector<piece> list(1);
  for (size_t i = 0; i < s.size();) {
    if (s[i] != '%') {
      list.back().text += s[i++];
      continue;
    }
    ++i;
    piece p;
    if (!parse_conversion(s, i, p, who)) {
      list.back().text += '%';
      continue;
    }
    p.text = list.back().text;
    p.conv = true;
    list.back() = p;
    list.emplace_back();
  }
  return list;
}

// One value handed to a conversion.
struct item {
  enum kind_t { none, empty, number, text } kind = none;
  double num = 0;
  std::string str;
};

bool byte_code(double x) { return x == std::round(x) && x >= 0 && x <= 255; }

// Hands out the elements of the arguments in order; %s takes the rest of a
// string, or the run of character codes that follows in a numeric argument.
class value_feed {
 public:
  explicit value_feed(const std::vector<mvalue>& args) : args_(args) {}
  bool exhausted() const { return ai_ >= args_.size(); }

  item next(char type) {
    item it;
    if (exhausted()) return it;
    const mvalue& a = args_[ai_];
    int n = a.numel();
    if (n == 0) {
      ++ai_;  // an empty argument feeds one conversion with nothing
      it.kind = item::empty;
      return it;
    }
    if (type == 's') {
      int e = ei_;
      while (e < n && (a.cls == vclass::chr || byte_code(a.re[e]))) {
        it.str += static_cast<char>(static_cast<int>(a.re[e]));
        ++e;
      }
      if (e > ei_) {
        it.kind = item::text;
        advance(e - ei_, n);
        return it;
      }
    }
    it.kind = item::number;
    it.num = a.re[ei_];
    advance(1, n);
    return it;
  }

 private:
  void advance(int k, int n) {
    ei_ += k;
    if (ei_ >= n) {
      ++ai_;
      ei_ = 0;
    }
  }
  const std::vector<mvalue>& args_;
  size_t ai_ = 0;
  int ei_ = 0;
};

std::string c_format(const char* form, ...) __attribute__((format(printf, 1, 2)));

std::string c_format(const char* form, ...) {
  char small[128];
  va_list ap, ap2;
  va_start(ap, form);
  va_copy(ap2, ap);
  int n = std::vsnprintf(small, sizeof small, form, ap);
  va_end(ap);
  if (n < static_cast<int>(sizeof small)) {
    va_end(ap2);
    return std::string(small, n);
  }
  std::vector<char> buf(n + 1);
  std::vsnprintf(buf.data(), buf.size(), form, ap2);
  va_end(ap2);
  return std::string(buf.data(), n);
}

// "%" flags width .prec, then the given length modifier and conversion.
std::string conversion_text(const std::string& flags, int width, int prec, const char* tail) {
  std::string s = "%" + flags;
  if (width >= 0) s += std::to_string(width);
  if (prec >= 0) s += "." + std::to_string(prec);
  return s + tail;
}

// Strings (which may hold NUL characters) padded by hand: precision cuts, width pads.
std::string pad_text(std::string s, const std::string& flags, int width, int prec) {
  if (prec >= 0 && prec < static_cast<int>(s.size())) s.resize(prec);
  if (width > static_cast<int>(s.size())) {
    std::string fill(width - s.size(), ' ');
    s = flags.find('-') != std::string::npos ? s + fill : fill + s;
  }
  return s;
}

std::string utf8(unsigned long cp) {
  std::string s;
  if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  s += static_cast<char>(0x80 | (cp & 0x3F));
  return s;
}

// NaN and Inf print as text under every conversion, keeping only the width,
// the '-' flag and an explicit '+'.
std::string nonfinite_text(double x, const piece& p, int width) {
  bool plus = p.flags.find('+') != std::string::npos;
  std::string s = std::isnan(x) ? (is_na(x) ? "NA" : "NaN") : (x < 0 ? "-Inf" : "Inf");
  if (plus && s[0] != '-') s = "+" + s;
  return pad_text(s, p.flags, width, -1);
}

// Width and precision of one conversion after its '*' fields are read. Text
// (%s, and %c given a character code) takes them the way Octave does: with one
// '*' value, that value is the width even when the '*' stood for the precision.
struct field_sizes {
  int width = -1, prec = -1;
  int text_width = -1, text_prec = -1;
};

// A number under an integer or character conversion: integers print as such,
// everything else as with %g under the same flags, width and precision.
std::string integer_text(double x, const piece& p, const field_sizes& z) {
  const double two63 = 9223372036854775808.0;
  bool whole = x == std::round(x);
  if (p.type == 'c' && whole && x <= two63) {
    if (x < 0 || x > 0x10FFFF) return "";
    if (x <= 255)
      return pad_text(std::string(1, static_cast<char>(static_cast<int>(x))), p.flags, z.text_width, z.text_prec);
    // Wider characters go out in UTF-8, padded by bytes, without a precision.
    return pad_text(utf8(static_cast<unsigned long>(x)), p.flags, z.width, -1);
  }
  if ((p.type == 'd' || p.type == 'i') && whole && x <= two63) {
    // Above 2^63 the value prints as %g; below -2^63 it saturates, as Octave does.
    long long v = x >= two63 ? 0x7FFFFFFFFFFFFFFFLL
                  : x <= -two63 ? static_cast<long long>(0x8000000000000000ULL)
                                : static_cast<long long>(x);
    return c_format(conversion_text(p.flags, z.width, z.prec, "lld").c_str(), v);
  }
  if (p.type != 'c' && p.type != 'd' && p.type != 'i' && whole && x >= 0 && x <= 2 * two63) {
    unsigned long long v = x >= 2 * two63 ? ~0ULL : static_cast<unsigned long long>(x);
    std::string tail = std::string("ll") + p.type;
    return c_format(conversion_text(p.flags, z.width, z.prec, tail.c_str()).c_str(), v);
  }
  return c_format(conversion_text(p.flags, z.width, z.prec, "g").c_str(), x);
}

std::string render(const piece& p, const item& it, const field_sizes& z) {
  if (it.kind == item::empty) {
    // An empty argument still fills the field of %s or %c.
    bool textual = p.type == 's' || p.type == 'c';
    return textual ? pad_text("", p.flags, z.text_width, -1) : "";
  }
  if (it.kind == item::text) return pad_text(it.str, p.flags, z.text_width, z.text_prec);
  double x = it.num;
  if (!std::isfinite(x)) return nonfinite_text(x, p, z.width);
  if (p.type == 's') return "";  // a number that is no character code prints nothing
  if (p.type == 'c' || integer_type(p.type)) return integer_text(x, p, z);
  char tail[2] = {p.type, 0};
  return c_format(conversion_text(p.flags, z.width, z.prec, tail).c_str(), x);
}

// A '*' field takes its value, an integer from 0 to INT_MAX, from the data.
// Unlike a conversion's value, a missing '*' value is an error (Octave's
// message names its internal conversion).
void star_field(value_feed& feed, std::vector<int>& stars, const char* who) {
  item w = feed.next('d');
  if (w.kind == item::none) rt_error("octave_base_value::double_value (): wrong type argument '<unknown type>'");
  if (w.kind == item::empty) rt_error("invalid conversion from real matrix to real scalar");
  double x = w.kind == item::number ? w.num : -1;
  if (!(x >= 0 && x <= 2147483647.0 && x == std::round(x)))
    rt_error(std::string(who) + ": invalid field width, must be integer >= 0 and <= INT_MAX");
  stars.push_back(static_cast<int>(x));
}

// Fetches the '*' fields and the value of one conversion and appends its text;
// false when the data ran out, which ends the output.
bool emit(std::string& out, const piece& p, value_feed& feed, const char* who) {
  std::vector<int> stars;
  if (p.width_star) star_field(feed, stars, who);
  if (p.prec_star) star_field(feed, stars, who);
  field_sizes z;
  z.width = p.width_star ? stars.front() : p.width;
  z.prec = p.prec_star ? stars.back() : p.prec;
  z.text_width = stars.empty() ? p.width : stars[0];
  z.text_prec = stars.size() > 1 ? stars[1] : (p.prec_star ? -1 : p.prec);
  item it = feed.next(p.type);
  if (it.kind == item::none) return false;
  out += render(p, it, z);
  return true;
}

const char* type_name(const mvalue& v) {
  if (v.cls == vclass::cell) return "cell";
  return v.numel() == 1 ? "scalar struct" : "struct";
}

}  // namespace

char control_escape(char c) {
  switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return 0;
  }
}

// Escapes count in every template, single-quoted M strings included.
std::string string_escapes(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    if (octal_digit(c) >= 0) {
      int v = 0;
      for (int k = 0; k < 3 && i < s.size() && octal_digit(s[i]) >= 0; ++k, ++i) v = v * 8 + octal_digit(s[i]);
      --i;
      out += static_cast<char>(v);
    } else if (c == 'x') {
      int v = 0;  // "\x" without hex digits stands for NUL
      for (int k = 0; k < 2 && i + 1 < s.size() && hex_digit(s[i + 1]) >= 0; ++k) v = v * 16 + hex_digit(s[++i]);
      out += static_cast<char>(v);
    } else {
      char e = control_escape(c);
      out += e ? e : c;  // \\ \" \' and unknown escapes keep the character
    }
  }
  return out;
}

std::string format_printf(const std::string& fmt, const std::vector<mvalue>& args, const char* who) {
  for (const mvalue& a : args)
    if (a.cls == vclass::cell || a.cls == vclass::strct)
      rt_error(std::string(who) + ": wrong type argument '" + type_name(a) + "'");
  std::vector<piece> list = parse_template(string_escapes(fmt), who);
  bool any_conv = list.size() > 1;
  value_feed feed(args);
  std::string out;
  // The template is used again while data remains; output ends at the first
  // conversion that finds no data.
  // Once the data is used up, output also ends before the next conversion;
  // only a template that starts with a conversion tries it without data.
  for (bool first = true;; first = false) {
    for (size_t k = 0; k < list.size(); ++k) {
      const piece& p = list[k];
      out += p.text;
      if (!p.conv) continue;
      bool opening = first && k == 0 && p.text.empty();
      if (feed.exhausted() && !opening) return out;
      if (!emit(out, p, feed, who)) return out;
    }
    if (!any_conv || feed.exhausted()) return out;
  }
}

}  // namespace zl
