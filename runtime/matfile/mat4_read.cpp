// Reader of MAT level 4 files: full numeric and text matrices.
#include "base/rterror.h"
#include "matfile/matio.h"

namespace zl {
namespace {

// The type word is M*1000 + O*100 + P*10 + T: M the byte order (0 little,
// 1 big endian), O zero, P the storage type, T 0 for numbers, 1 for text,
// 2 for sparse.
struct v4_header {
  int type, rows, cols, imag, namelen;
};

bool plausible(const v4_header& h) {
  return h.type >= 0 && h.type <= 1052 && (h.type / 100) % 10 == 0 && (h.type / 10) % 10 <= 5 &&
         h.type % 10 <= 2 && h.rows >= 0 && h.cols >= 0 && (h.imag == 0 || h.imag == 1) &&
         h.namelen > 0 && h.namelen < 4096;
}

v4_header read_header(byte_cursor& in) {
  v4_header h;
  h.type = in.i32();
  h.rows = in.i32();
  h.cols = in.i32();
  h.imag = in.i32();
  h.namelen = in.i32();
  return h;
}

// Level 4 storage digits P: 0 double, 1 single, 2 int32, 3 int16, 4 uint16, 5 uint8.
int storage_type(int p) {
  static const int types[6] = {mi_double, mi_single, mi_int32, mi_int16, mi_uint16, mi_uint8};
  return types[p];
}

std::vector<double> part(byte_cursor& in, int type, size_t count) {
  std::vector<double> out;
  if (count > (in.n - in.pos) / storage_size(type)) in.fail();
  const uint8_t* q = in.take(count * storage_size(type));
  convert_numbers(type, q, count, in.swap, out);
  return out;
}

named_value read_variable(byte_cursor& in) {
  // The byte order digit sits in the type word, which is readable either way.
  size_t start = in.pos;
  v4_header h = read_header(in);
  if (!plausible(h)) {
    in.pos = start;
    in.swap = !in.swap;
    h = read_header(in);
    if (!plausible(h)) in.fail();
  }
  named_value nv;
  const uint8_t* name = in.take(h.namelen);
  nv.name.assign(reinterpret_cast<const char*>(name), h.namelen - 1);
  if (h.type % 10 == 2)
    rt_error("load: can not read variable '" + nv.name + "': sparse arrays are not supported");
  int type = storage_type((h.type / 10) % 10);
  size_t count = size_t(h.rows) * size_t(h.cols);
  mvalue& v = nv.value;
  v.rows = h.rows;
  v.cols = h.cols;
  v.cls = h.type % 10 == 1 ? vclass::chr : vclass::dbl;
  v.re = part(in, type, count);
  if (h.imag) v.im = part(in, type, count);
  return nv;
}

}  // namespace

bool is_mat4(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 20) return false;
  std::string none;
  for (bool swap : {false, true}) {
    byte_cursor in{bytes.data(), bytes.size(), none, swap};
    if (plausible(read_header(in))) return true;
  }
  return false;
}

std::vector<named_value> mat4_read(const std::vector<uint8_t>& bytes, const std::string& path) {
  byte_cursor in{bytes.data(), bytes.size(), path};
  std::vector<named_value> vars;
  while (!in.at_end()) vars.push_back(read_variable(in));
  return vars;
}

}  // namespace zl
