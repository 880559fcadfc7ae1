// Tests of save -ascii and load -ascii against the files and readings of Octave.
#include <gtest/gtest.h>

#include <sstream>

#include "matfile/matfile.h"
#include "matfile_support.h"

namespace {

TEST(AsciiWrite, MatchesOctaveFiles) {
  std::vector<zl::named_value> v6 = zl::mat_read(zt::fixture("octave_v6.mat"));
  // Seventeen digits keep every value of the -double file exact.
  zl::mvalue a_mat = zl::ascii_read(zt::fixture("octave_ascii_double.txt"));
  auto var = [&](const char* name) { return zl::named_value{name, zt::find_var(v6, name)}; };
  struct file_case {
    const char* file;
    zl::ascii_options opt;
    std::vector<zl::named_value> vars;
  };
  const file_case cases[] = {
      {"octave_ascii.txt", {}, {{"a_mat", a_mat}}},
      {"octave_ascii_double.txt", {true, false}, {{"a_mat", a_mat}}},
      {"octave_ascii_tabs.txt", {false, true}, {{"a_mat", a_mat}}},
      {"octave_ascii_special.txt", {}, {var("d_special")}},
      {"octave_ascii_multi.txt", {}, {{"a_mat", a_mat}, var("b_mat"), var("s_row")}},
  };
  std::string path = zt::temp_path("out.txt");
  for (const file_case& c : cases) {
    zl::ascii_write(path, c.vars, c.opt);
    EXPECT_EQ(zt::read_text(path), zt::read_text(zt::fixture(c.file))) << c.file;
  }
  std::remove(path.c_str());
}

TEST(AsciiWrite, WarnsAndSkipsWhatTextCannotHold) {
  std::string path = zt::temp_path("warn.txt");
  testing::internal::CaptureStderr();
  zl::ascii_write(path, {{"c", zt::cell(1, 1, {zt::num(1, 1, {1})})}, {"z", zt::num(1, 1, {2}, {3})}});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "warning: save: unable to save c in ASCII format\n"
            "warning: save: omitting imaginary part for ASCII file\n");
  EXPECT_EQ(zt::read_text(path), " 2.00000000e+00\n");
  std::remove(path.c_str());
}

// What loading each text input gives: a variable or an error, as Octave's
// reading in `dump_file` has it ("file: NAME" then its dump or "error: ...").
std::string load_each(const std::string& dump_file, std::vector<zl::named_value> (*load)(const std::string&)) {
  std::istringstream lines(zt::read_text(zt::fixture(dump_file)));
  std::string ours, line;
  while (std::getline(lines, line)) {
    if (line.rfind("file: ", 0) != 0) continue;
    ours += line + "\n";
    std::vector<zl::named_value> got;
    std::string msg = zt::error_of([&] { got = load(zt::fixture(line.substr(6))); });
    if (msg.empty()) {
      ours += zt::dump_vars(got);
      continue;
    }
    // Octave ran in the fixture folder and names the file as given.
    for (size_t at; (at = msg.find(FIXTURE_DIR)) != std::string::npos;)
      msg.erase(at, std::string(FIXTURE_DIR).size());
    ours += "error: " + msg + "\n";
  }
  return ours;
}

std::vector<zl::named_value> load_ascii(const std::string& path) {
  return {{zl::ascii_varname(path), zl::ascii_read(path)}};
}

TEST(AsciiRead, ReadsAsOctaveDoes) {
  EXPECT_EQ(load_each("load_ascii.dump", load_ascii), zt::read_text(zt::fixture("load_ascii.dump")));
}

// Without -ascii, Octave's load takes a numeric text file when it is no MAT-file.
TEST(AsciiRead, MatReadDetectsText) {
  auto read = [](const std::string& path) { return zl::mat_read(path); };
  EXPECT_EQ(load_each("load_detect.dump", read), zt::read_text(zt::fixture("load_detect.dump")));
}

}  // namespace
