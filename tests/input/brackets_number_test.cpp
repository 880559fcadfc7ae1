/*
 * Tests the bracket counter and the numeric literal scanner. brackets_t::feed returns the depth
 * after each character, and innermost() names the bracket still unmatched, or -1. number_t::scan
 * reads from a charsource_t: it returns 1 after taking a literal, whose value print() formats, and
 * 0 when it declines, leaving the input unread.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "input/Brackets.h"
#include "input/Number.h"
#include "support/fatal_capture.h"

namespace {

TEST(brackets, depth_follows_pairs_in_either_direction) {
  // Depth counts unmatched brackets of any direction. ")(" gives "10" because the stray ')' raises
  // the depth to 1 and '(' lowers it back to 0. "(]" gives "12" because ']' does not close '(',
  // and ']' stays innermost.
  struct { const char* feed; const char* depths; int innermost; } cases[] = {
      {"([])", "1210", -1},
      {"([", "12", '['},
      {")(", "10", -1},
      {")", "1", ')'},
      {"(]", "12", ']'},
      {"{}}{", "1010", -1},
      {"a+x", "000", -1},
      {"(a,b)", "11110", -1},
  };
  for (auto& c : cases) {
    brackets_t b;
    std::string depths;
    for (const char* p = c.feed; *p; p++) depths += char('0' + b.feed(*p));
    EXPECT_EQ(depths, c.depths) << c.feed;
    EXPECT_EQ(b.innermost(), c.innermost) << c.feed;
  }
  brackets_t b;
  b.feed('(');
  // Feeding a zero character leaves the depth at 1. feed_last("x(") adds one opening to reach 2,
  // and an empty string changes nothing.
  EXPECT_EQ(b.feed(0), 1);
  EXPECT_EQ(b.feed_last("x("), 2);
  EXPECT_EQ(b.feed_last(""), 2);
  b.clear();
  EXPECT_EQ(b.depth(), 0);
  EXPECT_EQ(b.innermost(), -1);
}

TEST(brackets, a_fortieth_open_bracket_is_fatal) {
  brackets_t b;
  // MAX_NESTING - 1 openings reach 39, the deepest level allowed.
  for (int i = 0; i < MAX_NESTING - 1; i++) b.feed('[');
  EXPECT_EQ(b.depth(), 39);
  EXPECT_EQ(fatal_message(expect_fatal([&] { b.feed('('); })),
            "brackets_t::feed: more than 39 brackets open");
  // The rejected '(' was not counted, so one ']' brings 39 down to 38.
  EXPECT_EQ(b.feed(']'), 38);
}

// What is left to read; the end of input reads as newlines, which are dropped.
std::string rest_of(charsource_t& in) {
  std::string s;
  // Thirty reads cover every case's input. The trailing '\n' characters that the end of input
  // yields are then trimmed.
  for (int i = 0; i < 30; i++) s += (char)in.getch();
  return s.erase(s.find_last_not_of('\n') + 1);
}

TEST(number, scan_and_print) {
  // A dot followed by *, /, ' or ^ belongs to the operator. For example, "1.*2" scans as 1, prints
  // "1.0", and leaves ".*2" to be read.
  struct { const char* input; const char* printed; const char* rest; } cases[] = {
      {"12", "12.0", ""},
      {"1.5e3;", "1500.0", ";"},
      {"2d-3 ", "0.002", " "},
      {"2D+3", "2000.0", ""},
      {".5", "0.5", ""},
      {"2.5", "2.5", ""},
      {"1e20", "1e+20", ""},
      {"1.*2", "1.0", ".*2"},
      {"1./x", "1.0", "./x"},
      {"1.'", "1.0", ".'"},
      {"1.^2", "1.0", ".^2"},
      {"3i", "3.0", "i"},
      {"1.", "1.0", ""},
      {"0.1", "0.1", ""},
      {"123456789012345678", "1.23456789012346e+17", ""},
      // The exponent letter without digits is taken and not given back.
      {"2e x", "2.0", " x"},
  };
  for (auto& c : cases) {
    std::istringstream s(c.input);
    charsource_t in(s);
    number_t n;
    ASSERT_EQ(n.scan(in), 1) << c.input;
    char out[64];
    n.print(out, sizeof out);
    EXPECT_STREQ(out, c.printed) << c.input;
    EXPECT_EQ(rest_of(in), c.rest) << c.input;
  }
}

TEST(number, declines_with_the_input_unchanged) {
  // Each of these starts with no digit, or with a dot that no digit follows, so scan returns 0
  // before consuming anything.
  for (const char* input : {".a", "x1", ".*b", "'", ".", ".d5", ".e+x", "\nx"}) {
    std::istringstream s(input);
    charsource_t in(s);
    number_t n;
    EXPECT_EQ(n.scan(in), 0) << input;
    EXPECT_EQ(rest_of(in), input) << input;
  }
}

TEST(number, fifty_characters_are_fatal) {
  // 49 digits followed by '+' scan as one literal. A 50th digit makes the same scanner report
  // fatally.
  std::string digits(49, '1');
  std::istringstream ok(digits + "+");
  charsource_t in(ok);
  number_t n;
  EXPECT_EQ(n.scan(in), 1);
  std::istringstream bad(digits + "1");
  charsource_t in2(bad);
  EXPECT_EQ(fatal_message(expect_fatal([&] { n.scan(in2); })),
            "number_t::scan: numeric literal longer than 49 characters");
}

}  // namespace
