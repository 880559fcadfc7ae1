// Tests of the zlib streams: streams made by the reference zlib, damaged streams,
// and the round trip of both framings.
#include <gtest/gtest.h>

#include <functional>

#include "matfile/zstream.h"
#include "matfile_support.h"

namespace {

std::vector<uint8_t> bytes_of(const std::string& name) {
  std::string s = zt::read_text(zt::fixture(name));
  return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(ZStream, DecodesEveryBlockKind) {
  std::vector<uint8_t> plain = bytes_of("deflate_plain.bin");
  for (const char* kind : {"stored", "fixed", "dynamic"}) {
    std::vector<uint8_t> z = bytes_of(std::string("deflate_") + kind + ".z"), out;
    std::string err;
    EXPECT_TRUE(zl::z_inflate(z.data(), z.size(), zl::zwrap::zlib, out, err)) << kind << ": " << err;
    EXPECT_TRUE(out == plain) << kind << ": " << out.size() << " bytes instead of " << plain.size();
  }
}

TEST(ZStream, RejectsDamagedStreams) {
  struct damage {
    const char* file;
    std::function<void(std::vector<uint8_t>&)> apply;
    const char* message;
  };
  const damage cases[] = {
      {"deflate_dynamic.z", [](std::vector<uint8_t>& z) { z.back() ^= 1; }, "incorrect data check"},
      {"deflate_dynamic.z", [](std::vector<uint8_t>& z) { z.resize(z.size() / 2); }, "unexpected end of stream"},
      {"deflate_fixed.z", [](std::vector<uint8_t>& z) { z[0] = 0x79; }, "incorrect header check"},
      // The first stored block: 3 header bits, then LEN and NLEN on byte boundaries.
      {"deflate_stored.z", [](std::vector<uint8_t>& z) { z[5] ^= 0xff; }, "invalid stored block lengths"},
      {"deflate_fixed.z", [](std::vector<uint8_t>& z) { z[2] |= 0x06; }, "invalid block type"},
  };
  for (const damage& d : cases) {
    std::vector<uint8_t> z = bytes_of(d.file), out;
    d.apply(z);
    std::string err;
    EXPECT_FALSE(zl::z_inflate(z.data(), z.size(), zl::zwrap::zlib, out, err)) << d.message;
    EXPECT_EQ(err, d.message);
  }
}

// What deflate writes, inflate gives back; a gzip stream starts with gzip's magic
// bytes, and neither framing is read as the other.
TEST(ZStream, RoundTripInBothFramings) {
  std::vector<uint8_t> plain = bytes_of("deflate_plain.bin");
  for (zl::zwrap wrap : {zl::zwrap::zlib, zl::zwrap::gzip}) {
    std::vector<uint8_t> z = zl::z_deflate(plain.data(), plain.size(), wrap), out;
    EXPECT_LT(z.size(), plain.size());
    EXPECT_EQ(zl::is_gzip(z), wrap == zl::zwrap::gzip);
    std::string err;
    EXPECT_TRUE(zl::z_inflate(z.data(), z.size(), wrap, out, err)) << err;
    EXPECT_TRUE(out == plain);
    zl::zwrap other = wrap == zl::zwrap::zlib ? zl::zwrap::gzip : zl::zwrap::zlib;
    EXPECT_FALSE(zl::z_inflate(z.data(), z.size(), other, out, err));
  }
}

}  // namespace
