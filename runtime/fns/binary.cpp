// Binary reading and writing and the file position: fread, fwrite, feof, frewind, fseek and ftell.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>

#include "fns/streams.h"
#include "fns/util.h"

namespace zl {

namespace {

enum elem_kind { SIGNED, UNSIGNED, FLOATING };

// One element type of a precision string: its size in bytes and kind.
struct elem_t {
  int bytes;
  elem_kind kind;
};

bool elem_named(const std::string& n, elem_t& e) {
  static const struct {
    const char* name;
    elem_t e;
  } names[] = {
      {"uchar", {1, UNSIGNED}},   {"uint8", {1, UNSIGNED}},   {"char", {1, UNSIGNED}},
      {"char*1", {1, UNSIGNED}},  {"schar", {1, SIGNED}},     {"int8", {1, SIGNED}},
      {"integer*1", {1, SIGNED}}, {"int16", {2, SIGNED}},     {"short", {2, SIGNED}},
      {"integer*2", {2, SIGNED}}, {"uint16", {2, UNSIGNED}},  {"ushort", {2, UNSIGNED}},
      {"int32", {4, SIGNED}},     {"int", {4, SIGNED}},       {"integer*4", {4, SIGNED}},
      {"long", {4, SIGNED}},      {"uint32", {4, UNSIGNED}},  {"uint", {4, UNSIGNED}},
      {"ulong", {4, UNSIGNED}},   {"int64", {8, SIGNED}},     {"integer*8", {8, SIGNED}},
      {"uint64", {8, UNSIGNED}},  {"single", {4, FLOATING}},  {"float32", {4, FLOATING}},
      {"float", {4, FLOATING}},   {"real*4", {4, FLOATING}},  {"double", {8, FLOATING}},
      {"float64", {8, FLOATING}}, {"real*8", {8, FLOATING}},
  };
  for (const auto& k : names)
    if (n == k.name) {
      e = k.e;
      return true;
    }
  return false;
}

// A precision "type", "*type" (the result keeps the type) or "in=>out". The
// result is a double matrix, or characters when the output type is char.
struct precision_t {
  elem_t in;
  bool as_char = false;
};

precision_t precision_of(const std::string& text, const char* who) {
  std::string p = text, in = p, out = "double";
  if (!p.empty() && p[0] == '*') {
    in = out = p.substr(1);
  } else if (p.find("=>") != std::string::npos) {
    in = p.substr(0, p.find("=>"));
    out = p.substr(p.find("=>") + 2);
  }
  precision_t r;
  elem_t ignored;
  if (!elem_named(in, r.in) || !elem_named(out, ignored))
    rt_error(std::string(who) + ": invalid PRECISION specified");
  r.as_char = out == "char" || out == "char*1";
  return r;
}

double decode(const unsigned char* b, const elem_t& e) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, b, std::size_t(e.bytes));  // little-endian host, native order
  if (e.kind == FLOATING) {
    if (e.bytes == 4) {
      float f;
      std::memcpy(&f, b, 4);
      return f;
    }
    double d;
    std::memcpy(&d, b, 8);
    return d;
  }
  if (e.kind == UNSIGNED) return double(bits);
  int shift = 64 - 8 * e.bytes;
  return double(std::int64_t(bits << shift) >> shift);
}

// An integer element is the value rounded and held to the type's range, as
// M converts; NaN becomes 0.
void encode(double v, const elem_t& e, unsigned char* b) {
  if (e.kind == FLOATING) {
    if (e.bytes == 4) {
      float f = float(v);
      std::memcpy(b, &f, 4);
    } else {
      std::memcpy(b, &v, 8);
    }
    return;
  }
  double lo = e.kind == UNSIGNED ? 0 : -std::ldexp(1.0, 8 * e.bytes - 1);
  double hi = e.kind == UNSIGNED ? std::ldexp(1.0, 8 * e.bytes) - 1 : std::ldexp(1.0, 8 * e.bytes - 1) - 1;
  double r = std::isnan(v) ? 0 : std::min(hi, std::max(lo, std::round(v)));
  std::uint64_t bits = r < 0 ? std::uint64_t(std::int64_t(r)) : r >= 9223372036854775808.0
                                                                    ? std::uint64_t(r)
                                                                    : std::uint64_t(std::int64_t(r));
  std::memcpy(b, &bits, std::size_t(e.bytes));
}

// The shape of what fread read: a column for n or Inf; [m n] or [m Inf]
// gives m rows and as many columns as the elements read fill, padded with zeros.
Mat read_shape(const std::vector<double>& v, const Mat* size, bool as_char) {
  int rows = int(v.size()), cols = 1;
  if (size && size->numel() == 2) {
    rows = int(size->re()[0]);
    int filled = rows > 0 ? (int(v.size()) + rows - 1) / rows : 0;
    cols = std::isinf(double(size->re()[1])) ? filled : std::min(int(size->re()[1]), filled);
  }
  Mat x = real_mat(rows, cols);
  m_type* d = x.re_w();
  for (std::size_t k = 0; k < v.size() && k < x.numel(); ++k) d[k] = m_type(v[k]);
  if (as_char) x.setstr(1);
  return x;
}

// How many elements a size argument asks for: -1 for no limit.
long wanted(const Mat* size) {
  if (!size) return -1;
  if (size->numel() != 1 && size->numel() != 2) rt_error("fread: invalid SIZE specified");
  double n = 1;
  for (std::size_t k = 0; k < size->numel(); ++k) n *= double(size->re()[k]);
  if (std::isnan(n) || n < 0) rt_error("fread: invalid SIZE specified");
  return std::isinf(n) ? -1 : long(n);
}

void read_binary(const Mat& fid, const Mat* size, const std::string& precision, Mat& x, Mat& count) {
  std::FILE* f = stream_of(fid, "fread");
  precision_t p = precision_of(precision, "fread");
  long n = wanted(size);
  std::vector<double> v;
  std::vector<unsigned char> buf(std::size_t(p.in.bytes));
  while (n < 0 || long(v.size()) < n) {
    if (std::fread(buf.data(), 1, buf.size(), f) != buf.size()) break;
    v.push_back(decode(buf.data(), p.in));
  }
  x = read_shape(v, size, p.as_char);
  count = Mat(double(v.size()));
}

long file_size(std::FILE* f) {
  struct stat st;
  return fstat(fileno(f), &st) == 0 ? long(st.st_size) : -1;
}

}  // namespace

}  // namespace zl

Mat fread(const Mat& fid) { return fread(fid, Mat(INFINITY), TM("uint8")); }
Mat fread(const Mat& fid, const Mat& size) { return fread(fid, size, TM("uint8")); }
Mat fread(const Mat& fid, const Mat& size, const Mat& precision) {
  Mat x, count;
  fread(fid, size, precision, i_o, x, count);
  return x;
}
void fread(const Mat& fid, i_o_t, Mat& x, Mat& count) { fread(fid, Mat(INFINITY), TM("uint8"), i_o, x, count); }
void fread(const Mat& fid, const Mat& size, i_o_t, Mat& x, Mat& count) {
  fread(fid, size, TM("uint8"), i_o, x, count);
}
void fread(const Mat& fid, const Mat& size, const Mat& precision, i_o_t, Mat& x, Mat& count) {
  zl::read_binary(fid, &size, zl::text_of(precision), x, count);
}

Mat fwrite(const Mat& fid, const Mat& data) { return fwrite(fid, data, TM("uint8")); }
Mat fwrite(const Mat& fid, const Mat& data, const Mat& precision) {
  std::FILE* f = zl::fid_of(fid, "fwrite") == 1 ? stdout : zl::stream_of(fid, "fwrite");
  zl::precision_t p = zl::precision_of(zl::text_of(precision), "fwrite");
  std::vector<unsigned char> bytes(data.numel() * std::size_t(p.in.bytes));
  for (std::size_t k = 0; k < data.numel(); ++k) zl::encode(double(data.re()[k]), p.in, &bytes[k * p.in.bytes]);
  if (f == stdout) zl_stdout().flush();
  std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), f) / std::size_t(p.in.bytes);
  return Mat(double(written));
}

Mat feof(const Mat& fid) { return zl::bool_scalar(std::feof(zl::stream_of(fid, "feof")) != 0); }

void frewind(const Mat& fid) { std::rewind(zl::stream_of(fid, "frewind")); }

Mat ftell(const Mat& fid) { return Mat(double(std::ftell(zl::stream_of(fid, "ftell")))); }

// fseek(fid, offset, origin): origin 'bof' or -1, 'cof' or 0, 'eof' or 1. A
// place before the start or past the end of the file gives -1 and stays.
Mat fseek(const Mat& fid, const Mat& offset) { return fseek(fid, offset, TM("bof")); }
Mat fseek(const Mat& fid, const Mat& offset, const Mat& origin) {
  std::FILE* f = zl::stream_of(fid, "fseek");
  long base = 0;
  std::string o = origin.isstr() ? zl::text_of(origin) : "";
  double code = origin.isstr() ? (o == "bof" ? -1 : o == "cof" ? 0 : o == "eof" ? 1 : 2) : zl::scalar_of(origin, "fseek");
  if (code == 0) base = std::ftell(f);
  else if (code == 1) base = zl::file_size(f);
  else if (code != -1) zl::rt_error("fseek: invalid value for origin");
  long target = base + long(zl::scalar_of(offset, "fseek"));
  long size = zl::file_size(f);
  if (target < 0 || (size >= 0 && target > size)) return Mat(-1.0);
  return Mat(std::fseek(f, target, SEEK_SET) == 0 ? 0.0 : -1.0);
}
