// zlib streams: inflate and deflate of whole buffers, in zlib or gzip framing.
#include "matfile/zstream.h"

#include <zlib.h>

#include <new>

namespace zl {

// zlib's window bits: 15 for its own framing, 15 + 16 for gzip's.
static int window_bits(zwrap wrap) { return wrap == zwrap::gzip ? 15 + 16 : 15; }

bool z_inflate(const uint8_t* src, size_t n, zwrap wrap, std::vector<uint8_t>& out,
               std::string& err) {
  z_stream s{};
  if (inflateInit2(&s, window_bits(wrap)) != Z_OK) throw std::bad_alloc();
  s.next_in = const_cast<Bytef*>(src);
  s.avail_in = uInt(n);
  int status = Z_OK;
  uint8_t chunk[65536];
  while (status == Z_OK) {
    s.next_out = chunk;
    s.avail_out = sizeof chunk;
    status = inflate(&s, Z_NO_FLUSH);
    out.insert(out.end(), chunk, chunk + (sizeof chunk - s.avail_out));
  }
  // Z_BUF_ERROR: the input ended before the stream did.
  if (status != Z_STREAM_END)
    err = status == Z_BUF_ERROR ? "unexpected end of stream" : s.msg ? s.msg : zError(status);
  inflateEnd(&s);
  return status == Z_STREAM_END;
}

std::vector<uint8_t> z_deflate(const uint8_t* src, size_t n, zwrap wrap) {
  z_stream s{};
  if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window_bits(wrap), 8,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  std::vector<uint8_t> out(deflateBound(&s, uLong(n)));
  s.next_in = const_cast<Bytef*>(src);
  s.avail_in = uInt(n);
  s.next_out = out.data();
  s.avail_out = uInt(out.size());
  deflate(&s, Z_FINISH);  // the bound leaves room for the whole stream
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

bool is_gzip(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
}

}  // namespace zl
