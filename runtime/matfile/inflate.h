// Decoder of zlib streams (RFC 1950 around RFC 1951 DEFLATE), used for the
// compressed elements of MAT level 5 files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zl {

// Appends the decoded bytes of the zlib stream src[0..n) to out. On a damaged
// stream (bad header, bad code, distance before the start, truncation, wrong
// Adler-32) returns false and says why in err.
bool zlib_inflate(const uint8_t* src, size_t n, std::vector<uint8_t>& out, std::string& err);

uint32_t adler32(const uint8_t* p, size_t n);

}  // namespace zl
