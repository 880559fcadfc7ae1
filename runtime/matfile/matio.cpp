// File bytes, the bounded byte cursor and numeric storage conversion.
#include "matfile/matio.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "base/rterror.h"

namespace zl {

std::vector<uint8_t> read_file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) rt_error("load: unable to find file " + path);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) rt_error("save: unable to open output file '" + path + "'");
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out.flush()) rt_error("save: error writing file '" + path + "'");
}

void byte_cursor::fail() const { rt_error("load: trouble reading binary file '" + path + "'"); }

// Fails unless k bytes remain; comparing k with n - pos cannot overflow, given pos <= n. With n =
// 10 and pos = 8, take(4) fails because 4 > 2.
const uint8_t* byte_cursor::take(size_t k) {
  if (k > n - pos) fail();
  const uint8_t* q = p + pos;
  pos += k;
  return q;
}

uint32_t byte_cursor::u32() {
  const uint8_t* q = take(4);
  // With swap the first byte is the most significant, so bytes 01 00 00 00 read 0x01000000;
  // otherwise they read 1. The top byte is widened before its 24-bit shift so it stays unsigned.
  if (swap) return uint32_t(q[0]) << 24 | q[1] << 16 | q[2] << 8 | q[3];
  return q[0] | q[1] << 8 | q[2] << 16 | uint32_t(q[3]) << 24;
}

size_t storage_size(int type) {
  switch (type) {
    case mi_int8: case mi_uint8: return 1;
    case mi_int16: case mi_uint16: return 2;
    case mi_int32: case mi_uint32: case mi_single: return 4;
    case mi_double: case mi_int64: case mi_uint64: return 8;
    default: return 0;
  }
}

namespace {

// One value of size `size` at q in host order (the files are read on a
// little-endian host; swap turns a big-endian value around).
template <typename T>
T load(const uint8_t* q, bool swap) {
  uint8_t b[sizeof(T)];
  // Reverses the bytes when swap is set, then copies them into T with memcpy, so q needs no
  // alignment.
  for (size_t i = 0; i < sizeof(T); ++i) b[i] = swap ? q[sizeof(T) - 1 - i] : q[i];
  T v;
  std::memcpy(&v, b, sizeof(T));
  return v;
}

double load_one(int type, const uint8_t* q, bool swap) {
  switch (type) {
    case mi_int8: return int8_t(*q);
    case mi_uint8: return *q;
    case mi_int16: return load<int16_t>(q, swap);
    case mi_uint16: return load<uint16_t>(q, swap);
    case mi_int32: return load<int32_t>(q, swap);
    case mi_uint32: return load<uint32_t>(q, swap);
    case mi_single: return load<float>(q, swap);
    case mi_double: return load<double>(q, swap);
    // 64-bit integers above 2^53 lose precision as doubles.
    case mi_int64: return double(load<int64_t>(q, swap));
    // Only mi_uint64 reaches here through convert_numbers, because storage_size rejects every
    // non-numeric type first.
    default: return double(load<uint64_t>(q, swap));
  }
}

}  // namespace

// Reads count * storage_size(type) bytes from p without checking them, so the caller must have
// bounded that span. out is resized to count before filling.
bool convert_numbers(int type, const uint8_t* p, size_t count, bool swap, std::vector<double>& out) {
  size_t size = storage_size(type);
  if (!size) return false;
  out.resize(count);
  for (size_t i = 0; i < count; ++i) out[i] = load_one(type, p + i * size, swap);
  return true;
}

}  // namespace zl
