// Tests of the zlib/DEFLATE decoder against streams made by the reference zlib.
#include <gtest/gtest.h>

#include <functional>

#include "matfile/inflate.h"
#include "matfile_support.h"

namespace {

std::vector<uint8_t> bytes_of(const std::string& name) {
  std::string s = zt::read_text(zt::fixture(name));
  return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(Inflate, DecodesEveryBlockKind) {
  std::vector<uint8_t> plain = bytes_of("deflate_plain.bin");
  for (const char* kind : {"stored", "fixed", "dynamic"}) {
    std::vector<uint8_t> z = bytes_of(std::string("deflate_") + kind + ".z"), out;
    std::string err;
    EXPECT_TRUE(zl::zlib_inflate(z.data(), z.size(), out, err)) << kind << ": " << err;
    EXPECT_TRUE(out == plain) << kind << ": " << out.size() << " bytes instead of " << plain.size();
  }
}

TEST(Inflate, RejectsDamagedStreams) {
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
      {"deflate_stored.z", [](std::vector<uint8_t>& z) { z[5] ^= 0xff; }, "stored block length check failed"},
      {"deflate_fixed.z", [](std::vector<uint8_t>& z) { z[2] |= 0x06; }, "invalid block type"},
  };
  for (const damage& d : cases) {
    std::vector<uint8_t> z = bytes_of(d.file), out;
    d.apply(z);
    std::string err;
    EXPECT_FALSE(zl::zlib_inflate(z.data(), z.size(), out, err)) << d.message;
    EXPECT_EQ(err, d.message);
  }
}

TEST(Inflate, Adler32) {
  const std::string s = "Wikipedia";
  EXPECT_EQ(zl::adler32(reinterpret_cast<const uint8_t*>(s.data()), s.size()), 0x11E60398u);
  EXPECT_EQ(zl::adler32(nullptr, 0), 1u);
}

}  // namespace
