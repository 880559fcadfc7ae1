// Writer of MAT level 5 files, little-endian, laid out as Octave's save -v6, and their
// compressed forms: save -v7's compressed elements and save -z's gzipped file.
//
// The layout is written here by hand, not through a MAT-file library: Octave's
// files have details of their own (the 1 in the second array-flags word, the
// 64-byte slots of struct field names, one-row strings as utf16 and others as
// utf8, small data elements for 1 to 4 bytes) that a program's files must
// share to be read back as Octave reads them. The compression is zlib's.
#include <algorithm>
#include <cstring>
#include <ctime>

#include "base/rterror.h"
#include "matfile/matio.h"
#include "matfile/zstream.h"

namespace zl {
namespace {

// Octave gives every struct field name a slot of this many bytes.
const size_t field_slot = 64;

struct byte_sink {
  std::vector<uint8_t> b;

  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  }
  void raw(const void* p, size_t n) {
    const uint8_t* q = static_cast<const uint8_t*>(p);
    b.insert(b.end(), q, q + n);
  }
  void pad8() {
    while (b.size() % 8) b.push_back(0);
  }
  // Data of 1 to 4 bytes goes into a small element, as Octave writes it;
  // empty data keeps a full tag with a zero count.
  void element(int type, const void* p, size_t n) {
    if (n > 0 && n <= 4) {
      u32(uint32_t(n) << 16 | uint32_t(type));
      raw(p, n);
      pad8();
      return;
    }
    u32(uint32_t(type));
    u32(uint32_t(n));
    raw(p, n);
    pad8();
  }
};

template <class E> void put_as(byte_sink& out, int type, const std::vector<double>& v) {
  std::vector<E> e(v.size());
  for (size_t k = 0; k < v.size(); ++k) e[k] = E(v[k]);
  out.element(type, e.data(), e.size() * sizeof(E));
}

// The elements in their class's storage type, as Octave writes them; the
// 64-bit classes' largest values are held as 2^63 and 2^64.
void put_numbers(byte_sink& out, const std::vector<double>& v, nclass c) {
  switch (c) {
    case nclass::int8: return put_as<int8_t>(out, mi_int8, v);
    case nclass::uint8: return put_as<uint8_t>(out, mi_uint8, v);
    case nclass::int16: return put_as<int16_t>(out, mi_int16, v);
    case nclass::uint16: return put_as<uint16_t>(out, mi_uint16, v);
    case nclass::int32: return put_as<int32_t>(out, mi_int32, v);
    case nclass::uint32: return put_as<uint32_t>(out, mi_uint32, v);
    case nclass::int64: {
      std::vector<int64_t> e(v.size());
      for (size_t k = 0; k < v.size(); ++k) e[k] = v[k] >= 9223372036854775807.0 ? INT64_MAX : int64_t(v[k]);
      return out.element(mi_int64, e.data(), e.size() * 8);
    }
    case nclass::uint64: {
      std::vector<uint64_t> e(v.size());
      for (size_t k = 0; k < v.size(); ++k) e[k] = v[k] >= 18446744073709551615.0 ? UINT64_MAX : uint64_t(v[k]);
      return out.element(mi_uint64, e.data(), e.size() * 8);
    }
    case nclass::single: return put_as<float>(out, mi_single, v);
    case nclass::dbl: return put_as<double>(out, mi_double, v);
  }
}

std::string utf8_bytes(const std::vector<double>& codes) {
  std::string s;
  for (double d : codes) {
    unsigned c = unsigned(d);
    if (c < 0x80) {
      s += char(c);
    } else if (c < 0x800) {
      s += char(0xc0 | c >> 6);
      s += char(0x80 | (c & 0x3f));
    } else {
      s += char(0xe0 | c >> 12);
      s += char(0x80 | ((c >> 6) & 0x3f));
      s += char(0x80 | (c & 0x3f));
    }
  }
  return s;
}

// Octave stores a one-row char value as utf16 and any other shape as utf8.
void put_chars(byte_sink& out, const mvalue& v) {
  if (v.rows == 1) {
    std::vector<uint16_t> units(v.re.begin(), v.re.end());
    out.element(mi_utf16, units.data(), units.size() * 2);
  } else {
    std::string s = utf8_bytes(v.re);
    out.element(mi_utf8, s.data(), s.size());
  }
}

void put_matrix(byte_sink& out, const std::string& name, const mvalue& v, bool global);

void put_struct_fields(byte_sink& out, const mvalue& v) {
  size_t slot = field_slot;
  for (const std::string& f : v.fields) slot = std::max(slot, (f.size() + 8) / 8 * 8);
  int32_t width = int32_t(slot);
  out.element(mi_int32, &width, 4);
  std::vector<char> names(slot * v.fields.size(), 0);
  for (size_t i = 0; i < v.fields.size(); ++i)
    std::memcpy(names.data() + i * slot, v.fields[i].data(), v.fields[i].size());
  out.element(mi_int8, names.data(), names.size());
  for (const mvalue& e : v.elems) put_matrix(out, "", e, false);
}

unsigned class_word(const mvalue& v, bool global) {
  unsigned word = 0;
  switch (v.cls) {
    case vclass::dbl:
      if (v.sparse) {
        word = mx_sparse;
        break;
      }
      word = v.num == nclass::dbl ? mx_double
             : v.num == nclass::single ? mx_single
                                       : mx_int8 + (int(v.num) - int(nclass::int8));
      break;
    case vclass::logical: word = mx_uint8 | flag_logical; break;
    case vclass::chr: word = mx_char; break;
    case vclass::cell: word = mx_cell; break;
    case vclass::strct: word = mx_struct; break;
    case vclass::fhandle: rt_error("save: function handles can not be written to a MAT-file");
  }
  if (v.is_complex() && v.cls == vclass::dbl) word |= flag_complex;  // only doubles and singles are complex
  if (global) word |= flag_global;
  return word;
}

// A sparse matrix: the rows of its stored elements, each column's first
// entry (and the count after the last), then the values.
void put_sparse(byte_sink& out, const mvalue& v) {
  std::vector<int32_t> ir(v.ir.begin(), v.ir.end()), jc(v.jc.begin(), v.jc.end());
  out.element(mi_int32, ir.data(), 4 * ir.size());
  out.element(mi_int32, jc.data(), 4 * jc.size());
  put_numbers(out, v.re, nclass::dbl);
}

void put_contents(byte_sink& out, const mvalue& v) {
  if (v.sparse) return put_sparse(out, v);
  switch (v.cls) {
    case vclass::dbl:
      put_numbers(out, v.re, v.num);
      if (v.is_complex()) put_numbers(out, v.im, v.num);
      break;
    case vclass::logical: {
      std::vector<uint8_t> bits(v.re.size());
      for (size_t i = 0; i < bits.size(); ++i) bits[i] = v.re[i] != 0;
      out.element(mi_uint8, bits.data(), bits.size());
      break;
    }
    case vclass::chr: put_chars(out, v); break;
    case vclass::cell:
      for (const mvalue& e : v.elems) put_matrix(out, "", e, false);
      break;
    case vclass::strct: put_struct_fields(out, v); break;
    case vclass::fhandle: break;  // refused by class_word
  }
}

// The matrix tag's byte count is known only after the contents are written.
void put_matrix(byte_sink& out, const std::string& name, const mvalue& v, bool global) {
  out.u32(mi_matrix);
  size_t size_at = out.b.size();
  out.u32(0);
  // The second word, the room for stored elements of a sparse matrix, is
  // their count (at least 1) in Octave's files, and 1 for other values.
  uint32_t flags[2] = {class_word(v, global), v.sparse ? uint32_t(std::max<size_t>(v.re.size(), 1)) : 1};
  out.element(mi_uint32, flags, 8);
  std::vector<int32_t> dims{v.rows, v.cols};
  if (!v.nd.empty()) dims.assign(v.nd.begin(), v.nd.end());
  out.element(mi_int32, dims.data(), 4 * dims.size());
  out.element(mi_int8, name.data(), name.size());
  put_contents(out, v);
  uint32_t size = uint32_t(out.b.size() - size_at - 4);
  std::memcpy(out.b.data() + size_at, &size, 4);
}

void put_header(byte_sink& out) {
  std::time_t now = std::time(nullptr);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
  // 116 bytes of text and the unused 8-byte subsystem offset, all blank-padded.
  std::string text = std::string("MATLAB 5.0 MAT-file, written by zorlib, ") + when;
  text.resize(124, ' ');
  out.raw(text.data(), text.size());
  const uint8_t tail[4] = {0x00, 0x01, 'I', 'M'};
  out.raw(tail, 4);
}

// Each variable's whole matrix element (its tag included) as the zlib stream of a
// compressed element, unpadded, as Octave's save -v7 writes them.
std::vector<uint8_t> compress_elements(const std::vector<uint8_t>& file, const std::string& path) {
  byte_sink out;
  out.raw(file.data(), 128);
  byte_cursor in{file.data(), file.size(), path, false, 128};
  while (!in.at_end()) {
    size_t start = in.pos;
    in.u32();
    uint32_t nbytes = in.u32();
    in.take(nbytes);
    std::vector<uint8_t> z = z_deflate(file.data() + start, in.pos - start, zwrap::zlib);
    out.u32(mi_compressed);
    out.u32(uint32_t(z.size()));
    out.raw(z.data(), z.size());
  }
  return out.b;
}

}  // namespace

void mat_compress(const std::string& path, bool gzip) {
  std::vector<uint8_t> bytes = read_file_bytes(path);
  if (gzip) bytes = z_deflate(bytes.data(), bytes.size(), zwrap::gzip);
  else if (is_mat5(bytes)) bytes = compress_elements(bytes, path);
  write_file_bytes(path, bytes);
}

void mat_write(const std::string& path, const std::vector<named_value>& vars) {
  byte_sink out;
  put_header(out);
  for (const named_value& nv : vars) put_matrix(out, nv.name, nv.value, nv.global);
  write_file_bytes(path, out.b);
}

}  // namespace zl
