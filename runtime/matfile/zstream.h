// zlib streams of MAT-files: the compressed elements of MAT level 5 files (zlib
// format, Octave's save -v7) and whole files gzipped by save -z.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zl {

enum class zwrap { zlib, gzip };

// Appends the bytes that the stream src[0..n) holds to out. For a damaged or
// truncated stream returns false with zlib's reason in err.
bool z_inflate(const uint8_t* src, size_t n, zwrap wrap, std::vector<uint8_t>& out,
               std::string& err);
// The stream of src[0..n) at zlib's default level, as Octave writes it.
std::vector<uint8_t> z_deflate(const uint8_t* src, size_t n, zwrap wrap);
bool is_gzip(const std::vector<uint8_t>& bytes);

}  // namespace zl
