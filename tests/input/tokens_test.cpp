/*
 * Tests of the token list: inserting at either end, deleting, range checks, the size limit,
 * replacing text in place, quoting, assignment and dumping. Each test builds a tokens_t with
 * append and ins, then reads it back through gettext, gettype and getline. Fatal errors are caught
 * with expect_fatal and compared by their message.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver/base/messages.h"
#include "input/Tokens.h"
#include "support/fatal_capture.h"

namespace {

// Joins every token from 0 through gettop inclusive, each followed by "|". For example, two tokens
// "a" and "\n" give "a|\n|".
std::string texts(const tokens_t& t) {
  std::string s;
  for (int i = 0; i <= t.gettop(); i++) s += std::string(t.gettext(i)) + "|";
  return s;
}

TEST(tokens, insert_at_both_ends_and_delete) {
  tokens_t t;
  t.append("b", T_NAME);
  t.ins(0, "a", T_NAME);
  t.ins(2, "\n", T_OTHER);
  // ins_before_last puts "c" ahead of the final "\n". Then del(1, 2) removes indexes 1 and 2 ("b"
  // and "c").
  t.ins_before_last("c", T_NAME);
  EXPECT_EQ(texts(t), "a|b|c|\n|");
  t.del(1, 2);
  EXPECT_EQ(texts(t), "a|\n|");
  EXPECT_EQ(t.gettype(1), T_OTHER);
  t.clear();
  EXPECT_EQ(t.lasttype(), T_OTHER);
  t.reset();
  EXPECT_EQ(texts(t), "\n|");
}

TEST(tokens, range_errors) {
  tokens_t t;
  t.append("x", T_NAME);
  // is() and istype() return 0 outside the range, where gettype, del and ins are fatal.
  EXPECT_EQ(t.is(-1, "x"), 0);
  EXPECT_EQ(t.is(1, "x"), 0);
  EXPECT_EQ(t.istype(1, T_NAME), 0);
  // ins accepts an index up to top+1, the append position, so with one token index 3 fails.
  // Copying a tokens_t is fatal.
  struct { const char* what; std::function<void()> body; const char* message; } cases[] = {
      {"gettype -1", [&] { t.gettype(-1); }, "tokens_t: got token not in range"},
      {"gettype top+1", [&] { t.gettype(1); }, "tokens_t: got token not in range"},
      {"del past end", [&] { t.del(0, 2); }, "tokens_t: got token not in range"},
      {"ins top+2", [&] { t.ins(3, "y", T_NAME); }, "tokens_t::ins: got token not in range"},
      {"ins -1", [&] { t.ins(-1, "y", T_NAME); }, "tokens_t::ins: got token not in range"},
      {"copy", [&] { tokens_t copy(t); }, "tokens_t: copy: pass by reference"},
  };
  for (auto& c : cases) {
    // The list is rebuilt before each case, so a case that stopped partway does not affect the
    // next.
    t.clear();
    t.append("x", T_NAME);
    EXPECT_EQ(fatal_message(expect_fatal(c.body)), c.message) << c.what;
  }
}

TEST(tokens, comment_is_found_but_is_not_a_word) {
  tokens_t t;
  t.append("x", T_NAME);
  t.append("end", T_COMMENT);
  // is() skips T_COMMENT tokens, while find() still returns their index, or -1 when the text is
  // absent.
  EXPECT_EQ(t.is(1, "end"), 0);
  EXPECT_EQ(t.find("end"), 1);
  EXPECT_EQ(t.find("y"), -1);
  EXPECT_EQ(t.is(0, "x"), 1);
  EXPECT_EQ(t.istype(1, T_COMMENT), 1);
}

TEST(tokens, ten_thousand_tokens_fit_one_more_is_fatal) {
  tokens_t t;
  for (int i = 0; i < MAX_TOKENS; i++) t.append("1.0", T_NUMBER);
  EXPECT_EQ(t.gettop(), MAX_TOKENS - 1);
  EXPECT_EQ(fatal_message(expect_fatal([&] { t.append("x", T_NAME); })),
            "tokens_t::ins: too many tokens");
}

TEST(tokens, settext_reuses_a_buffer_that_is_long_enough) {
  tokens_t t;
  current_line = 7;
  t.append("abcdef", T_NAME);
  const char* before = t.gettext(0);
  // "ab" fits in the buffer that held "abcdef", so the same pointer is kept. The line is taken
  // from current_line at the time of settext.
  t.settext(0, "ab", T_QUOTED);
  EXPECT_EQ(t.gettext(0), before);
  EXPECT_STREQ(t.gettext(0), "ab");
  EXPECT_EQ(t.gettype(0), T_QUOTED);
  EXPECT_EQ(t.getline(0), 7);
  current_line = 8;
  t.settext(0, "a much longer text", T_NAME);
  EXPECT_STREQ(t.gettext(0), "a much longer text");
  EXPECT_EQ(t.getline(0), 8);
  // current_line is reset so later tests start from 0.
  current_line = 0;
}

TEST(tokens, quoting_operations) {
  // mname prefixes "m" to a name, and quote wraps text in double quotes; both leave quoted tokens
  // alone. unquote strips the outer quotes and makes the token a T_NAME; a lone quote or an empty
  // text stays as it is. Non-quoted tokens are left alone.
  struct { const char* text; int type; void (tokens_t::*op)(int); const char* out; int out_type; } cases[] = {
      {"case", T_NAME, &tokens_t::mname, "mcase", T_QUOTED},
      {"\"x\"", T_QUOTED, &tokens_t::mname, "\"x\"", T_QUOTED},
      {"ls -l", T_SHELL, &tokens_t::quote, "\"ls -l\"", T_QUOTED},
      {"\"x\"", T_QUOTED, &tokens_t::quote, "\"x\"", T_QUOTED},
      {"\"abc\"", T_QUOTED, &tokens_t::unquote, "abc", T_NAME},
      {"\"", T_QUOTED, &tokens_t::unquote, "\"", T_NAME},
      {"", T_QUOTED, &tokens_t::unquote, "", T_NAME},
      {"abc", T_OTHER, &tokens_t::unquote, "abc", T_OTHER},
  };
  for (auto& c : cases) {
    tokens_t t;
    t.append("before", T_NAME);
    t.append(c.text, c.type);
    (t.*c.op)(1);
    EXPECT_STREQ(t.gettext(1), c.out) << c.text;
    EXPECT_EQ(t.gettype(1), c.out_type) << c.text;
    EXPECT_STREQ(t.gettext(0), "before");
  }
}

TEST(tokens, assign_copies_with_the_current_line_and_dump_lists_texts) {
  tokens_t a, b;
  current_line = 3;
  a.append("x", T_NAME);
  a.append("=", '=');
  a.append("\n", T_OTHER);
  current_line = 9;
  b.append("old", T_NAME);
  b.append("old2", T_NAME);
  b.append("old3", T_NAME);
  b.append("old4", T_NAME);
  // assign copies texts and types, but stamps every token with the current line, 9 rather than 3.
  b.assign(a);
  EXPECT_EQ(texts(b), "x|=|\n|");
  EXPECT_EQ(b.gettype(1), '=');
  EXPECT_EQ(b.getline(0), 9);
  std::ostringstream out;
  b.dump(out);
  // The dump starts with the top index, 2, and then the texts framed by "@" and "#".
  EXPECT_EQ(out.str(), "2 TOKENS=@x#=#\n#@\n");
  current_line = 0;
}

}  // namespace
