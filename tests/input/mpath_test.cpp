// Tests of the M search path: mpath lines, start-up order, lookups and file times.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input/MPATH.h"
#include "support/fatal_capture.h"

namespace fs = std::filesystem;

// Reads the entries back by index from 0 to count()-1, so each test can compare the whole path in
// order, empty entries included.
static std::vector<std::string> entries_of(const mpath_t& p) {
  std::vector<std::string> v;
  for (int i = 0; i < p.count(); i++) v.push_back(p.getdirn(i));
  return v;
}

// Creates any missing parent folders first, so one call can place a file under private/ or lib/.
// The temporary ofstream writes the text and closes at the end of the statement.
static void write_file(const fs::path& p, const std::string& text) {
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// Runs each test inside a fresh directory tmp/work, so that ".." is tmp.
class mpath_dir : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX and creates the folder. The test then runs from tmp/work, so
  // relative entries such as ".." and "../lib" resolve inside tmp. The old directory is saved for
  // TearDown.
  void SetUp() override {
    char pattern[] = "/tmp/zv_mpathXXXXXX";
    tmp = mkdtemp(pattern);
    fs::create_directories(tmp / "work");
    old_cwd = fs::current_path();
    fs::current_path(tmp / "work");
  }
  // Returns to the saved directory before remove_all, so the process is not left inside a folder
  // that has been removed.
  void TearDown() override {
    fs::current_path(old_cwd);
    fs::remove_all(tmp);
  }
  fs::path tmp, old_cwd;
};

// One mpath line and the full list of entries that add() is expected to make from it.
struct line_case {
  const char* line;
  std::vector<std::string> entries;
};

TEST(mpath, add_line_forms) {
  // A blank or comment-only line gives one empty entry. A directory gives itself with a trailing
  // slash, then its private/ subfolder. Backslashes become slashes, a leading /tmp_mnt is dropped
  // and leading blanks are trimmed, but blanks before ";" stay ("c:/m/tools /").
  const line_case cases[] = {
      {"", {""}},
      {"   ", {""}},
      {"; only a comment", {""}},
      {"..", {"../", "../private/"}},
      {"c:\\m\\tools ;comment", {"c:/m/tools /", "c:/m/tools /private/"}},
      {"/tmp_mnt/home/u/m", {"/home/u/m/", "/home/u/m/private/"}},
      {"\t /usr/m/", {"/usr/m/", "/usr/m/private/"}},
      {"d:\\lib\\", {"d:/lib/", "d:/lib/private/"}},
  };
  for (const line_case& c : cases) {
    mpath_t p;
    p.add(c.line);
    EXPECT_EQ(entries_of(p), c.entries) << "line '" << c.line << "'";
  }
}

// The order is "", then the pair for "..", then the first argument, then the user file's lines,
// then the root file's lines. The blank line and the comment line each add one empty entry. The
// "\r" after the comment goes with the comment.
TEST_F(mpath_dir, startup_order_with_files) {
  write_file(tmp / "user.mp", "/u/one\n\n; comment line\n/u/two ; trailing comment\r\n");
  write_file(tmp / "root.mp", "/r\n");
  mpath_t p;
  p.startup("src/", (tmp / "user.mp").c_str(), (tmp / "root.mp").c_str());
  std::vector<std::string> expected = {
      "", "../", "../private/", "src/", "src/private/",
      "/u/one/", "/u/one/private/", "", "", "/u/two /", "/u/two /private/",
      "/r/", "/r/private/"};
  EXPECT_EQ(entries_of(p), expected);
}

TEST_F(mpath_dir, missing_file_warns_and_keeps_entries) {
  write_file(tmp / "root.mp", "/r\n");
  std::ostringstream out;
  // std::cout is redirected to catch the warning and is restored before any assertion runs.
  std::streambuf* old = std::cout.rdbuf(out.rdbuf());
  mpath_t p;
  p.startup("", (tmp / "absent").c_str(), (tmp / "root.mp").c_str());
  std::cout.rdbuf(old);
  EXPECT_EQ(out.str(), "warning: could not open mpath\n");
  // The empty first argument adds the single "" that follows "../private/".
  std::vector<std::string> expected = {"", "../", "../private/", "", "/r/", "/r/private/"};
  EXPECT_EQ(entries_of(p), expected);
}

TEST_F(mpath_dir, find_searches_entries_then_private_directories) {
  write_file(tmp / "private" / "foo.m", "");
  write_file(tmp / "work" / "private" / "foo.m", "");
  write_file(tmp / "work" / "bar.m", "");
  write_file(tmp / "lib" / "bar.m", "");
  write_file(tmp / "lib" / "private" / "own.m", "");
  mpath_t p;
  write_file(tmp / "root.mp", "");
  // The entries are "", "../", "../private/", "../lib/" and "../lib/private/". foo is found
  // through "../private/", which is itself an entry, so tmp/work/private/foo.m is never reached.
  p.startup("../lib", nullptr, (tmp / "root.mp").c_str());
  struct {
    const char* name;
    const char* dir;
  } cases[] = {
      {"foo", "../private/"},  // first pass, through the entry that ".." added
      {"bar", ""},
      {"bar.m", ""},  // no second ".m"
      {"own", "../lib/private/"},
      {"missing", nullptr},
  };
  for (const auto& c : cases) {
    const char* dir = p.find(c.name);
    if (!c.dir) {
      EXPECT_EQ(dir, nullptr) << c.name;
      continue;
    }
    // ASSERT stops the test on a null result instead of comparing it as a string.
    ASSERT_NE(dir, nullptr) << c.name;
    EXPECT_STREQ(dir, c.dir) << c.name;
  }
}

TEST_F(mpath_dir, out_of_date_compares_file_times) {
  auto base = fs::file_time_type::clock::now();
  struct {
    int source_age, target_age;  // seconds before now; -1: the file does not exist
    bool out_of_date;
  } cases[] = {
      {10, -1, true},  {-1, -1, true}, {-1, 10, false},
      {10, 20, true},  {20, 10, false}, {10, 10, false},
  };
  for (const auto& c : cases) {
    // Both files are removed first, so a file left from an earlier case does not count as present.
    fs::remove("s.m");
    fs::remove("t.cxx");
    if (c.source_age >= 0) {
      write_file("s.m", "x");
      fs::last_write_time("s.m", base - std::chrono::seconds(c.source_age));
    }
    if (c.target_age >= 0) {
      write_file("t.cxx", "x");
      fs::last_write_time("t.cxx", base - std::chrono::seconds(c.target_age));
    }
    EXPECT_EQ(mpath_t::out_of_date("s.m", "t.cxx"), c.out_of_date)
        << "source age " << c.source_age << ", target age " << c.target_age;
  }
}

TEST_F(mpath_dir, out_of_date_sees_sub_second_differences) {
  // Both times inside one second: a test on whole seconds would call them equal.
  auto base = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) +
              std::chrono::milliseconds(600);
  write_file("s.m", "x");
  write_file("t.cxx", "x");
  fs::last_write_time("s.m", base);
  // Source at .600 s and target at .300 s fall in the same whole second, so only a comparison
  // finer than seconds sees the source as newer.
  fs::last_write_time("t.cxx", base - std::chrono::milliseconds(300));
  EXPECT_TRUE(mpath_t::out_of_date("s.m", "t.cxx"));
}

TEST(mpath, entry_limit) {
  mpath_t p;
  // Each "/dN" line adds two entries, so 127 lines give 254. The empty line makes 255, the limit,
  // and one more add is fatal without changing the count.
  for (int i = 0; i < 127; i++) p.add(("/d" + std::to_string(i)).c_str());
  p.add("");
  EXPECT_EQ(p.count(), mpath_t::max_entries);
  EXPECT_EQ(fatal_message(expect_fatal([&] { p.add(""); })), "mpath has too many lines");
  EXPECT_EQ(p.count(), 255);
}

TEST(mpath, entry_limit_reached_inside_a_line) {
  mpath_t p;
  // 254 empty lines leave room for one entry. "/x/" still fits at index 254, and the fatal comes
  // on its private entry.
  for (int i = 0; i < 254; i++) p.add("");
  EXPECT_EQ(fatal_message(expect_fatal([&] { p.add("/x"); })), "mpath has too many lines");
  EXPECT_STREQ(p.getdirn(254), "/x/");
}

TEST(mpath, getdirn_out_of_range) {
  mpath_t p;
  p.add("/a");
  // Valid indexes run from 0 to count()-1. "/a" gave two entries, so 1 is its private folder,
  // while -1 and 2 are fatal.
  EXPECT_STREQ(p.getdirn(1), "/a/private/");
  for (int n : {-1, 2})
    EXPECT_EQ(fatal_message(expect_fatal([&] { p.getdirn(n); })),
              "mpath_t::getdirn: n out of range");
}
