#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "driver/base/messages.h"
#include "support/fatal_capture.h"

namespace {

struct source_position : ::testing::Test {
  void TearDown() override {
    current_line = 0;
    current_file[0] = 0;
  }
};

TEST_F(source_position, report_without_source_line) {
  current_line = 0;
  EXPECT_EQ(expect_fatal([] { fatal_error("No project name"); }), "error: No project name\n");
}

TEST_F(source_position, report_quotes_the_line) {
  const char* path = "msg_prog.m";
  // A line longer than the quoted text counts as one line.
  std::ofstream(path) << "a=1;\n% " << std::string(3000, 'c') << "\r\nx=y(\n";
  std::snprintf(current_file, sizeof current_file, "%s", path);
  EXPECT_EQ(expect_fatal([] { fatal_error_at(3, "M"); }), "msg_prog.m(3) : error: 'x=y(' : M\n");
  EXPECT_EQ(expect_fatal([] { fatal_error_at(2, "M"); }),
            "msg_prog.m(2) : error: '% " + std::string(1021, 'c') + "' : M\n");
  EXPECT_EQ(expect_fatal([] { fatal_error_at(5, "%s!", "M"); }),
            "msg_prog.m(5) : error: '(end of file)' : M!\n");
  std::remove(path);
  EXPECT_EQ(expect_fatal([] { fatal_error_at(1, "M"); }), "Could not open msg_prog.m\n");
}

TEST(banner, lines_fill_the_width) {
  std::string b = version_banner("ZORVEX", 76);
  std::size_t start = 0;
  for (int k = 0; k < 3; k++) {
    std::size_t end = b.find('\n', start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - start, 76u);
    start = end + 1;
  }
  EXPECT_EQ(b.rfind("ZORVEX", 0), 0u);
  EXPECT_NE(b.find("Version 3.00\n"), std::string::npos);
  EXPECT_EQ(version_banner("SETUP", 58).find('\n'), 58u);
}

}  // namespace
