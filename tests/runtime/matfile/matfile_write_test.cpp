// Tests of mat_write: Octave's bytes, Octave's reading of our files, round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "matfile/matfile.h"
#include "matfile_support.h"

namespace {

using zt::cell;
using zt::num;
using zt::str;
using zt::strct;

// Every shape and class the writer produces, including the edge shapes
// (1x0 and column strings, a struct without fields, empty values), a name
// that is no identifier (Octave keeps it) and a variable without a name
// (Octave's load stops there, so "after" is never read).
std::vector<zl::named_value> writer_values() {
  double nan = std::nan(""), inf = HUGE_VAL;
  return {
      {"scalar", num(1, 1, {-2.75})},
      {"matrix", num(2, 2, {1, -0.0, nan, inf})},
      {"zmat", num(1, 3, {1, 0, -inf}, {0.5, -2, 3})},
      {"name_longer_than_four", str({"hi"})},
      {"rows", str({"ab", "cd", "ef"})},
      {"column", str({"x", "y"})},
      {"nocols", str({""})},
      {"flags", zt::logical(1, 3, {1, 0, 1})},
      {"nest", cell(1, 2, {num(0, 0, {}), cell(2, 1, {str({"in"}), zt::logical(1, 1, {0})})})},
      {"rec", strct(1, 2, {"a", "bb"}, {num(1, 1, {1}), str({"x"}), cell(0, 0, {}), num(0, 3, {})})},
      {"nofields", strct(1, 1, {}, {})},
      {"empty", num(0, 0, {})},
      {"g", num(1, 1, {42}), true},
      {"my-var", num(1, 1, {5})},
      {"", num(1, 1, {6})},
      {"after", num(1, 1, {7})},
  };
}

std::string bytes_after_header(const std::string& file) { return file.substr(124); }

TEST(MatWrite, MatchesOctaveBytes) {
  std::string path = zt::temp_path("plain.mat");
  zl::mat_write(path, zl::mat_read(zt::fixture("octave_v6_plain.mat")));
  std::string ours = zt::read_text(path), octave = zt::read_text(zt::fixture("octave_v6_plain.mat"));
  std::remove(path.c_str());
  EXPECT_EQ(ours.substr(0, 20), "MATLAB 5.0 MAT-file,");
  EXPECT_TRUE(bytes_after_header(ours) == bytes_after_header(octave));
}

// zorlib_written.mat is what this writer wrote when Octave last read it back
// (zorlib_written.dump); the bytes must not drift from that file, and this
// reader must see in it what Octave saw (a 1x0 string comes back 0x0 in both).
TEST(MatWrite, KeepsBytesOctaveAccepted) {
  std::string kept = zt::fixture("zorlib_written.mat");
  if (std::getenv("ZL_RECORD_MATFILES")) {
    zl::mat_write(kept, writer_values());
    GTEST_SKIP() << "wrote " << kept;
  }
  std::string path = zt::temp_path("written.mat");
  zl::mat_write(path, writer_values());
  std::string ours = zt::read_text(path);
  EXPECT_TRUE(bytes_after_header(ours) == bytes_after_header(zt::read_text(kept)));
  EXPECT_EQ(zt::dump_vars(zl::mat_read(path)), zt::read_text(zt::fixture("zorlib_written.dump")));
  std::remove(path.c_str());
}

TEST(MatWrite, OctaveLoadsOurFile) {
  if (!zt::octave_available()) GTEST_SKIP() << "octave-cli is not installed";
  std::string path = zt::temp_path("live.mat");
  zl::mat_write(path, writer_values());
  std::string printed = zt::run_octave("dump_vars('" + path + "')");
  EXPECT_EQ(printed, zt::dump_vars(zl::mat_read(path)));
  std::remove(path.c_str());
}

// The compressed forms of a written file, save -v7's (each variable a compressed
// element) and save -z's (the whole file gzipped), hold what the plain file holds,
// for this reader and for Octave's.
TEST(MatWrite, CompressedFormsHoldTheSameVariables) {
  std::string plain_path = zt::temp_path("plain_form.mat");
  zl::mat_write(plain_path, writer_values());
  std::string plain = zt::read_text(plain_path), expected = zt::dump_vars(zl::mat_read(plain_path));
  std::remove(plain_path.c_str());
  for (bool gzip : {false, true}) {
    std::string path = zt::temp_path(gzip ? "gzip_form.mat" : "v7_form.mat");
    zl::mat_write(path, writer_values());
    zl::mat_compress(path, gzip);
    std::string bytes = zt::read_text(path);
    EXPECT_LT(bytes.size(), plain.size()) << path;
    if (gzip) {
      EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b");
    } else {
      EXPECT_EQ(bytes.substr(0, 128), plain.substr(0, 128));
      EXPECT_EQ(bytes[128], 15) << "the first element is not a compressed one";
    }
    EXPECT_EQ(zt::dump_vars(zl::mat_read(path)), expected) << path;
    if (zt::octave_available()) {
      EXPECT_EQ(zt::run_octave("dump_vars('" + path + "')"), expected) << path;
    }
    std::remove(path.c_str());
  }
}

TEST(MatWrite, ReportsUnwritablePath) {
  EXPECT_EQ(zt::error_of([] { zl::mat_write("/nonexistent/x.mat", writer_values()); }),
            "save: unable to open output file '/nonexistent/x.mat'");
}

}  // namespace
