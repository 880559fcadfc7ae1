// Tests of mat_read on files that Octave wrote, compared with Octave's own reading.
#include <gtest/gtest.h>

#include <fstream>

#include "matfile/matfile.h"
#include "matfile_support.h"

namespace {

// Each file beside the dump of what Octave's load made of it.
class OctaveFile : public testing::TestWithParam<const char*> {};

// The dump's name is the file's name up to its first dot, so "octave_v6_gzip.mat" is checked
// against "octave_v6_gzip.dump" and "octave_text.txt" against "octave_text.dump"; the dump text
// must match byte for byte.
TEST_P(OctaveFile, ReadsAsOctaveDoes) {
  std::string file = GetParam();
  std::string dump = zt::fixture(file.substr(0, file.find('.')) + ".dump");
  EXPECT_EQ(zt::dump_vars(zl::mat_read(zt::fixture(file))), zt::read_text(dump));
}

// Each value names a fixture whose .dump must lie beside it, or read_text throws "cannot read"
// before any comparison.
INSTANTIATE_TEST_SUITE_P(MatRead, OctaveFile,
                         testing::Values("octave_v6.mat", "octave_v7.mat", "octave_v7_big.mat",
                                         "octave_v4.mat", "octave_v6_plain.mat", "octave_text.txt",
                                         "octave_v6_gzip.mat"));

void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(MatRead, ReportsBadFiles) {
  std::string v6 = zt::read_text(zt::fixture("octave_v6.mat"));
  std::string v7 = zt::read_text(zt::fixture("octave_v7.mat"));
  std::string v4 = zt::read_text(zt::fixture("octave_v4.mat"));
  std::string text = zt::read_text(zt::fixture("octave_text.txt"));
  std::string gzip = zt::read_text(zt::fixture("octave_v6_gzip.mat"));
  std::string damaged_v7 = v7;
  damaged_v7[140] ^= 0x55;  // inside the first compressed element
  // Sizes far beyond the file must fail cleanly, not allocate for them.
  std::string huge_v4 = v4;
  // Bytes 4 to 7 form a dimension word of the first level 4 header (big_endian_v4 multiplies it
  // into the element count); read little-endian they become 0x7fffffff.
  huge_v4.replace(4, 4, "\xff\xff\xff\x7f");
  std::string huge_cell = zt::temp_path("cell.mat");
  // A 1x1 cell holding a 1x1 number gives a nested element whose dimensions lie at a known offset;
  // the file is removed as soon as its bytes are read.
  zl::mat_write(huge_cell, {{"c", zt::cell(1, 1, {zt::num(1, 1, {1})})}});
  std::string huge_v6 = zt::read_text(huge_cell);
  std::remove(huge_cell.c_str());
  huge_v6.replace(160, 4, "\xff\xff\xff\x7f");  // the rows of the dimensions element
  struct bad {
    std::string bytes;
    const char* message;
  };
  // The v6 header followed by 512 zero bytes, with the two bytes before the endian mark set so
  // that the reader must take the file for a version 7.3 one and refuse it.
  std::string hdf5 = v6.substr(0, 128) + std::string(512, '\0');
  hdf5[124] = 0x00;
  hdf5[125] = 0x02;
  // Truncated copies (v6 at 300 bytes, v4 at 60, gzip at half, text at 400) must fail with a
  // message instead of yielding partial variables.
  const bad cases[] = {
      {"garbage\x01\x02 text", "load: unable to determine file format of '"},
      {v6.substr(0, 300), "load: trouble reading binary file '"},
      {v4.substr(0, 60), "load: trouble reading binary file '"},
      {damaged_v7, "load: error uncompressing data element ("},
      {gzip.substr(0, gzip.size() / 2), "' (unexpected end of stream)"},
      {huge_v4, "load: trouble reading binary file '"},
      {huge_v6, "load: trouble reading binary file '"},
      {hdf5, "is a version 7.3 (HDF5) MAT-file, which is not supported"},
      {text.substr(0, 400), "load: trouble reading text file '"},
  };
  std::string path = zt::temp_path("bad.mat");
  // All cases reuse one temporary path; only a fragment of each message is checked, since the full
  // message also names the path.
  for (const bad& b : cases) {
    write_bytes(path, b.bytes);
    // error_of installs a throwing handler, so any failure inside mat_read comes back as its
    // message, and "" when none, which then fails the find with the message printed.
    std::string msg = zt::error_of([&] { zl::mat_read(path); });
    EXPECT_NE(msg.find(b.message), std::string::npos) << msg;
  }
  std::remove(path.c_str());
  // Unlike the other messages, the missing file's path is not quoted.
  EXPECT_EQ(zt::error_of([] { zl::mat_read("/nonexistent/none.mat"); }),
            "load: unable to find file /nonexistent/none.mat");
}

// A sparse matrix (speye-like, 1 and 2 on the diagonal) from Octave's MAT-file
// and text file; written back, the MAT-file is Octave's byte for byte.
TEST(MatRead, SparseMatricesOfOctave) {
  // Both fixtures hold the same matrix in compressed-column form: column k's entries run from
  // jc[k] to jc[k+1], so jc {0, 1, 2} puts one entry in each column, at zero-based rows ir {0, 1}
  // with values {1, 2}.
  for (const char* file : {"octave_sparse.mat", "octave_sparse.txt"}) {
    std::vector<zl::named_value> vars = zl::mat_read(zt::fixture(file));
    ASSERT_EQ(vars.size(), 1u) << file;
    const zl::mvalue& v = vars[0].value;
    EXPECT_EQ(vars[0].name, "sp_value") << file;
    EXPECT_TRUE(v.sparse) << file;
    EXPECT_EQ(v.rows, 2) << file;
    EXPECT_EQ(v.cols, 2) << file;
    EXPECT_EQ(v.jc, (std::vector<int>{0, 1, 2})) << file;
    EXPECT_EQ(v.ir, (std::vector<int>{0, 1})) << file;
    EXPECT_EQ(v.re, (std::vector<double>{1, 2})) << file;
  }
  std::string path = zt::temp_path("sparse.mat");
  zl::mat_write(path, zl::mat_read(zt::fixture("octave_sparse.mat")));
  // Only the bytes after the 128-byte header must match; the header text is not compared.
  EXPECT_EQ(zt::read_text(path).substr(128), zt::read_text(zt::fixture("octave_sparse.mat")).substr(128));
  std::remove(path.c_str());
}

}  // namespace
