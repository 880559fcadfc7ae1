// Bracket matcher: a stack of open brackets that tracks depth in either reading direction.
#pragma once

// At most MAX_NESTING - 1 brackets can be open at once.
constexpr int MAX_NESTING = 40;

// A closing bracket whose partner is not innermost is pushed like an opening
// one and removed later by its reverse partner, so one instance serves a scan
// from right to left as well as from left to right.
class brackets_t {
 public:
  void clear() { count = 0; }
  int feed(int c);                // returns the new depth
  int feed_last(const char* text);  // feeds the text's last character, if any
  int innermost() const { return count ? stack[count - 1] : -1; }
  int depth() const { return count; }

 private:
  char stack[MAX_NESTING] = {};
  int count = 0;
};
