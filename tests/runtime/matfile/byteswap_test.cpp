// Tests of reading big-endian MAT-files: Octave's little-endian fixtures turned
// around element by element must read exactly as the originals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "matfile/matfile.h"
#include "matfile_support.h"

namespace {

uint32_t le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
  return v;
}

void put_be32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (24 - 8 * i));
}

// Size of one value of a level 5 data type (int8 and utf8 need no turning).
size_t unit_of(uint32_t type) {
  switch (type) {
    case 3: case 4: case 17: return 2;
    case 5: case 6: case 7: case 18: return 4;
    case 9: case 12: case 13: return 8;
    default: return 1;
  }
}

void reverse_units(std::string& b, size_t at, size_t nbytes, size_t unit) {
  for (size_t i = 0; i + unit <= nbytes; i += unit)
    std::reverse(b.begin() + long(at + i), b.begin() + long(at + i + unit));
}

size_t swap_element(std::string& b, size_t at) {
  uint32_t first = le32(b, at);
  if (first >> 16) {  // small element: count and type share the first word
    put_be32(b, at, first);
    reverse_units(b, at + 4, first >> 16, unit_of(first & 0xffff));
    return at + 8;
  }
  uint32_t n = le32(b, at + 4);
  put_be32(b, at, first);
  put_be32(b, at + 4, n);
  if (first == 14)
    for (size_t p = at + 8; p < at + 8 + n;) p = swap_element(b, p);
  else
    reverse_units(b, at + 8, n, unit_of(first));
  return at + 8 + (n + 7) / 8 * 8;
}

std::string big_endian_v5(std::string b) {
  std::swap(b[124], b[125]);
  b[126] = 'M';
  b[127] = 'I';
  for (size_t p = 128; p < b.size();) p = swap_element(b, p);
  return b;
}

// Level 4: the type word gains 1000 (big-endian) and every number turns around.
std::string big_endian_v4(std::string b) {
  static const size_t sizes[6] = {8, 4, 4, 2, 2, 1};
  for (size_t p = 0; p < b.size();) {
    uint32_t head[5];
    for (int i = 0; i < 5; ++i) head[i] = le32(b, p + 4 * i);
    head[0] += 1000;
    for (int i = 0; i < 5; ++i) put_be32(b, p + 4 * i, head[i]);
    size_t unit = sizes[head[0] / 10 % 10], count = size_t(head[1]) * head[2] * (head[3] ? 2 : 1);
    p += 20 + head[4];
    reverse_units(b, p, count * unit, unit);
    p += count * unit;
  }
  return b;
}

TEST(MatRead, BigEndianFiles) {
  struct file_case {
    const char* name;
    std::string (*turn)(std::string);
  };
  const file_case cases[] = {{"octave_v6", big_endian_v5}, {"octave_v4", big_endian_v4}};
  std::string path = zt::temp_path("be.mat");
  for (const file_case& c : cases) {
    std::string little = zt::read_text(zt::fixture(std::string(c.name) + ".mat"));
    std::string big = c.turn(little);
    ASSERT_NE(big, little) << c.name;
    std::ofstream(path, std::ios::binary) << big;
    EXPECT_EQ(zt::dump_vars(zl::mat_read(path)), zt::read_text(zt::fixture(std::string(c.name) + ".dump")))
        << c.name;
  }
  std::remove(path.c_str());
}

}  // namespace
