// Reader of MAT level 5 files: matrix, cell and struct elements, compressed elements.
#include <algorithm>
#include <cstring>

#include "base/rterror.h"
#include "matfile/zstream.h"
#include "matfile/matio.h"

namespace zl {
namespace {

struct element {
  int type;
  size_t nbytes;
  const uint8_t* data;
};

// A tag is either 8 bytes (type, byte count) followed by data padded to 8,
// or a small element: byte count in the upper half of the first word and up
// to 4 data bytes in the second.
element read_element(byte_cursor& in) {
  uint32_t first = in.u32();
  if (first >> 16) {
    const uint8_t* d = in.take(4);
    size_t nb = first >> 16;
    if (nb > 4) in.fail();
    return {int(first & 0xffff), nb, d};
  }
  size_t nb = in.u32();
  const uint8_t* d = in.take(nb);
  if (first != mi_compressed) in.take(std::min((8 - nb % 8) % 8, in.n - in.pos));
  return {int(first), nb, d};
}

// Char data comes as utf8 (one byte per character when the count matches,
// else decoded), utf16 code units or any numeric type holding the codes.
std::vector<double> char_codes(const element& e, size_t count, byte_cursor& in) {
  std::vector<double> out;
  if (e.type == mi_utf8) {
    for (size_t i = 0; i < e.nbytes;) {
      unsigned c = e.data[i];
      int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
      if (e.nbytes == count) extra = 0;
      if (extra) c &= 0x3f >> extra;
      for (int k = 1; k <= extra && i + k < e.nbytes; ++k) c = c << 6 | (e.data[i + k] & 0x3f);
      out.push_back(c);
      i += 1 + extra;
    }
  } else if (e.type == mi_utf16 || e.type == mi_utf32) {
    convert_numbers(e.type == mi_utf16 ? mi_uint16 : mi_uint32, e.data,
                    e.nbytes / (e.type == mi_utf16 ? 2 : 4), in.swap, out);
  } else if (!convert_numbers(e.type, e.data, e.nbytes / std::max<size_t>(storage_size(e.type), 1),
                              in.swap, out)) {
    in.fail();
  }
  if (out.size() != count) in.fail();
  return out;
}

std::vector<double> numbers(const element& e, size_t count, byte_cursor& in) {
  std::vector<double> out;
  size_t size = storage_size(e.type);
  if (!size || count > e.nbytes / size || e.nbytes != count * size) in.fail();
  convert_numbers(e.type, e.data, count, in.swap, out);
  return out;
}

struct matrix_reader {
  const std::string& path;
  bool swap;

  named_value matrix(const element& e);
  void contents(byte_cursor& in, int cls, unsigned flags, named_value& nv);
  void cell_items(byte_cursor& in, mvalue& v);
  void sparse(byte_cursor& in, unsigned flags, named_value& nv);
  void struct_fields(byte_cursor& in, mvalue& v);
  mvalue nested(byte_cursor& in) {
    element e = read_element(in);
    if (e.type != mi_matrix) in.fail();
    return matrix(e).value;
  }
};

[[noreturn]] void unsupported(const named_value& nv, const char* what) {
  rt_error("load: can not read variable '" + nv.name + "': " + what + " are not supported");
}

named_value matrix_reader::matrix(const element& e) {
  named_value nv;
  // An element of no bytes is an empty double matrix.
  if (e.nbytes == 0) return nv;
  byte_cursor in{e.data, e.nbytes, path, swap};
  element flags = read_element(in);
  if (flags.type != mi_uint32 || flags.nbytes != 8) in.fail();
  byte_cursor fc{flags.data, 8, path, swap};
  unsigned word = fc.u32();
  element dims = read_element(in);
  if (dims.type != mi_int32 || dims.nbytes < 8 || dims.nbytes % 4) in.fail();
  byte_cursor dc{dims.data, dims.nbytes, path, swap};
  std::vector<int> extents{dc.i32(), dc.i32()};
  element name = read_element(in);
  if (name.type != mi_int8 && name.type != mi_uint8) in.fail();
  nv.name.assign(reinterpret_cast<const char*>(name.data), name.nbytes);
  nv.global = word & flag_global;
  while (!dc.at_end()) extents.push_back(dc.i32());
  while (extents.size() > 2 && extents.back() == 1) extents.pop_back();
  double count = 1;
  for (int e : extents) {
    if (e < 0) in.fail();
    count *= e;
  }
  if (count > double(1u << 31)) in.fail();
  nv.value.rows = extents[0];
  nv.value.cols = 1;
  for (std::size_t k = 1; k < extents.size(); ++k) nv.value.cols *= extents[k];
  if (extents.size() > 2) nv.value.nd = extents;
  contents(in, word & 0xff, word, nv);
  return nv;
}

void matrix_reader::contents(byte_cursor& in, int cls, unsigned flags, named_value& nv) {
  mvalue& v = nv.value;
  size_t count = size_t(v.rows) * size_t(v.cols);
  switch (cls) {
    case mx_cell: v.cls = vclass::cell; cell_items(in, v); return;
    case mx_struct: v.cls = vclass::strct; struct_fields(in, v); return;
    case mx_char: {
      v.cls = vclass::chr;
      element e = read_element(in);
      v.re = char_codes(e, count, in);
      // Octave reads an empty utf16 string (its own 1x0 strings) as 0x0.
      if (e.type == mi_utf16 && count == 0) v.rows = v.cols = 0;
      return;
    }
    case mx_sparse: return sparse(in, flags, nv);
    case mx_object: unsupported(nv, "objects");
    default:
      if (cls < mx_double || cls > mx_uint64) unsupported(nv, "values of this class");
  }
  v.cls = (flags & flag_logical) ? vclass::logical : vclass::dbl;
  // The classes from single on follow the order of zl::nclass's.
  if (v.cls == vclass::dbl && cls != mx_double)
    v.num = cls == mx_single ? nclass::single : nclass(cls - mx_int8 + int(nclass::int8));
  v.re = numbers(read_element(in), count, in);
  if (flags & flag_complex) v.im = numbers(read_element(in), count, in);
}

// The rows of the stored elements, each column's first entry, then the
// values (a logical one's as numbers); the room may exceed the count.
void matrix_reader::sparse(byte_cursor& in, unsigned flags, named_value& nv) {
  mvalue& v = nv.value;
  if (flags & flag_complex) unsupported(nv, "complex sparse arrays");
  if (v.rows < 0 || !v.nd.empty()) in.fail();
  auto all_of = [&](const element& e) {
    size_t size = storage_size(e.type);
    if (!size) in.fail();
    return numbers(e, e.nbytes / size, in);
  };
  std::vector<double> ir = all_of(read_element(in)), jc = all_of(read_element(in));
  std::vector<double> pr = all_of(read_element(in));
  if (jc.size() != size_t(v.cols) + 1 || jc[0] != 0) in.fail();
  for (size_t k = 1; k < jc.size(); ++k)
    if (!(jc[k] >= jc[k - 1])) in.fail();
  size_t nz = size_t(jc.back());
  if (nz > ir.size() || nz > pr.size()) in.fail();
  v.sparse = true;
  v.jc.assign(jc.begin(), jc.end());
  v.ir.assign(ir.begin(), ir.begin() + long(nz));
  v.re.assign(pr.begin(), pr.begin() + long(nz));
  for (int r : v.ir)
    if (r < 0 || r >= v.rows) in.fail();
}

// Every entry takes at least a tag of 8 bytes: a larger count is damage.
void check_count(byte_cursor& in, size_t count) {
  if (count > (in.n - in.pos) / 8) in.fail();
}

void matrix_reader::cell_items(byte_cursor& in, mvalue& v) {
  size_t count = size_t(v.rows) * size_t(v.cols);
  check_count(in, count);
  v.elems.reserve(count);
  for (size_t i = 0; i < count; ++i) v.elems.push_back(nested(in));
}

// Field names are stored in fixed-width slots, NUL padded.
void matrix_reader::struct_fields(byte_cursor& in, mvalue& v) {
  element len = read_element(in);
  if (len.type != mi_int32 || len.nbytes != 4) in.fail();
  byte_cursor lc{len.data, 4, path, swap};
  int width = lc.i32();
  element names = read_element(in);
  if (width <= 0 || names.type != mi_int8 || names.nbytes % width) in.fail();
  for (size_t at = 0; at < names.nbytes; at += width) {
    const char* s = reinterpret_cast<const char*>(names.data + at);
    v.fields.emplace_back(s, strnlen(s, width));
  }
  size_t count = size_t(v.rows) * size_t(v.cols) * v.fields.size();
  check_count(in, count);
  v.elems.reserve(count);
  for (size_t i = 0; i < count; ++i) v.elems.push_back(nested(in));
}

}  // namespace

bool is_mat5(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 128) return false;
  bool le = bytes[126] == 'I' && bytes[127] == 'M', be = bytes[126] == 'M' && bytes[127] == 'I';
  return le || be;
}

std::vector<named_value> mat5_read(const std::vector<uint8_t>& bytes, const std::string& path) {
  bool swap = bytes[126] == 'M';
  // Version 0x0200 marks a MAT 7.3 file, which is an HDF5 file behind the header.
  unsigned version = swap ? bytes[124] << 8 | bytes[125] : bytes[125] << 8 | bytes[124];
  if (version == 0x0200) rt_error("load: '" + path + "' is a version 7.3 (HDF5) MAT-file, which is not supported");
  matrix_reader reader{path, swap};
  byte_cursor in{bytes.data(), bytes.size(), path, swap, 128};
  std::vector<named_value> vars;
  while (!in.at_end()) {
    element e = read_element(in);
    std::vector<uint8_t> plain;
    if (e.type == mi_compressed) {
      std::string err;
      if (!z_inflate(e.data, e.nbytes, zwrap::zlib, plain, err))
        rt_error("load: error uncompressing data element (" + err + ")");
      byte_cursor inner{plain.data(), plain.size(), path, swap};
      e = read_element(inner);
    }
    if (e.type != mi_matrix) continue;
    vars.push_back(reader.matrix(e));
    // Octave ends the load at a variable without a name.
    if (vars.back().name.empty()) {
      vars.pop_back();
      break;
    }
  }
  return vars;
}

}  // namespace zl
