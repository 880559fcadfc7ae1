// Shared pieces of the MAT-file readers and writer: file bytes, a bounded
// cursor with optional byte swapping, and the numeric storage types.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "matfile/matfile.h"

namespace zl {

// MAT level 5 data types (the tag's type field).
enum mi_type {
  mi_int8 = 1, mi_uint8, mi_int16, mi_uint16, mi_int32, mi_uint32, mi_single,
  mi_double = 9, mi_int64 = 12, mi_uint64, mi_matrix, mi_compressed, mi_utf8, mi_utf16, mi_utf32
};

// MAT level 5 array classes (byte 0 of the array flags) and flags (byte 1).
enum mx_class {
  mx_cell = 1, mx_struct, mx_object, mx_char, mx_sparse, mx_double, mx_single,
  mx_int8, mx_uint8, mx_int16, mx_uint16, mx_int32, mx_uint32, mx_int64, mx_uint64
};
const unsigned flag_complex = 0x800, flag_global = 0x400, flag_logical = 0x200;

std::vector<uint8_t> read_file_bytes(const std::string& path);
void write_file_bytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Reads within p[0..n); every read past the end is the loader's
// "trouble reading" error for the named file.
struct byte_cursor {
  const uint8_t* p;
  size_t n;
  const std::string& path;
  bool swap = false;
  size_t pos = 0;

  [[noreturn]] void fail() const;
  const uint8_t* take(size_t k);
  uint32_t u32();
  int32_t i32() { return int32_t(u32()); }
  bool at_end() const { return pos >= n; }
};

// Converts count values of MAT level 5 storage type `type` at p to doubles.
// Returns false for a type that holds no numbers.
bool convert_numbers(int type, const uint8_t* p, size_t count, bool swap, std::vector<double>& out);
// Size in bytes of one value of a numeric storage type, 0 when not numeric.
size_t storage_size(int type);

std::vector<named_value> mat5_read(const std::vector<uint8_t>& bytes, const std::string& path);
std::vector<named_value> mat4_read(const std::vector<uint8_t>& bytes, const std::string& path);
// ascii_read's work without the error: false with the message in err.
bool ascii_parse(const std::string& path, mvalue& v, std::string& err);

std::vector<named_value> octave_text_read(const std::vector<uint8_t>& bytes, const std::string& path);
bool is_octave_text(const std::vector<uint8_t>& bytes);
bool is_mat5(const std::vector<uint8_t>& bytes);
bool is_mat4(const std::vector<uint8_t>& bytes);

}  // namespace zl
