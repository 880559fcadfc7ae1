/*
 * Checks the driver's messages: fatal reports with and without a quoted source line, the dialogue
 * hooks that take over questions, info boxes and warnings, and the version banner's line width.
 * Reports read the shared globals current_line and current_file, so each test sets them before it
 * reports, and the fixture resets them afterwards. The hook test restores default hooks before it
 * checks what it saw, so later tests never reach its lambdas.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "driver/base/messages.h"
#include "support/fatal_capture.h"

namespace {

struct source_position : ::testing::Test {
  // Resets the shared position so a later test's report does not quote this test's file or line.
  void TearDown() override {
    current_line = 0;
    current_file[0] = 0;
  }
};

TEST_F(source_position, report_without_source_line) {
  current_line = 0;
  // With current_line at zero the report has no file, line or quoted text, only the error prefix
  // and the message.
  EXPECT_EQ(expect_fatal([] { fatal_error("No project name"); }), "error: No project name\n");
}

TEST_F(source_position, report_quotes_the_line) {
  const char* path = "msg_prog.m";
  // A line longer than the quoted text counts as one line.
  std::ofstream(path) << "a=1;\n% " << std::string(3000, 'c') << "\r\nx=y(\n";
  // The report takes its file name from current_file, so it is set before any fatal_error_at call.
  std::snprintf(current_file, sizeof current_file, "%s", path);
  EXPECT_EQ(expect_fatal([] { fatal_error_at(3, "M"); }), "msg_prog.m(3) : error: 'x=y(' : M\n");
  EXPECT_EQ(expect_fatal([] { fatal_error_at(2, "M"); }),
            "msg_prog.m(2) : error: '% " + std::string(1021, 'c') + "' : M\n");
  EXPECT_EQ(expect_fatal([] { fatal_error_at(5, "%s!", "M"); }),
            "msg_prog.m(5) : error: '(end of file)' : M!\n");
  std::remove(path);
  // With the file gone, the report is only the open failure, with no error prefix and no message.
  EXPECT_EQ(expect_fatal([] { fatal_error_at(1, "M"); }), "Could not open msg_prog.m\n");
}

// A window program takes over the questions, the info boxes and the warnings;
// warnings still reach standard output.
TEST(dialogue_hooks, route_questions_boxes_and_warnings) {
  // Static so that the capture-free lambdas can append to it.
  static std::string seen;
  dialogue_hooks hooks;
  hooks.yes_no = [](const char* q) { seen += std::string("yes_no:") + q + ";"; return 'Y'; };
  hooks.info = [](const char* text) { seen += std::string("info:") + text + ";"; };
  hooks.word = [](const char* prompt, char* buf, std::size_t size) {
    seen += std::string("word:") + prompt + ";";
    std::snprintf(buf, size, "%s", "/opt/cc/");
  };
  hooks.key = [](const char* prompt) { seen += std::string("key:") + prompt + ";"; return 'G'; };
  hooks.warning = [](const std::string& report) { seen += "warning:" + report; };
  set_dialogue_hooks(hooks);
  current_line = 0;
  EXPECT_EQ(ask_yes_no("Is Matlab installed"), 'Y');
  EXPECT_EQ(ask_key("Press first letter of name: "), 'G');
  info_box("Compiler not found at %s", "/x/bin/gcc");
  char word[16];
  ask_word("Compiler directory", word, sizeof word);
  testing::internal::CaptureStdout();
  show_error("parser: ignoring echo off inside loop");
  std::string out = testing::internal::GetCapturedStdout();
  // Restores default hooks before the checks, so a failed expectation cannot leave these lambdas
  // installed.
  set_dialogue_hooks(dialogue_hooks());
  EXPECT_EQ(std::string(word), "/opt/cc/");
  // The order in seen follows the call order; info_box formats its arguments before calling the
  // hook, and the warning hook gets the full report including its trailing newline.
  EXPECT_EQ(seen, "yes_no:Is Matlab installed;key:Press first letter of name: ;info:Compiler not found at /x/bin/gcc;"
                  "word:Compiler directory;warning:warning: parser: ignoring echo off inside loop\n");
  EXPECT_EQ(out, "warning: parser: ignoring echo off inside loop\n");
}

TEST(banner, lines_fill_the_width) {
  std::string b = version_banner("ZORVEX", 76);
  std::size_t start = 0;
  // Each of the first three lines must be exactly the requested width of 76 characters, not
  // counting the newline.
  for (int k = 0; k < 3; k++) {
    std::size_t end = b.find('\n', start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - start, 76u);
    start = end + 1;
  }
  // rfind with position 0 only matches at the start, so this checks that the banner begins with
  // the name.
  EXPECT_EQ(b.rfind("ZORVEX", 0), 0u);
  EXPECT_NE(b.find("Version 3.00\n"), std::string::npos);
  // The width is a parameter: at 58 the first newline falls at index 58.
  EXPECT_EQ(version_banner("SETUP", 58).find('\n'), 58u);
}

}  // namespace
