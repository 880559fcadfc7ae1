// Bracket matcher: push unmatched brackets, pop on the partner of the innermost one.
#include "input/Brackets.h"

#include <cstring>

#include "driver/base/messages.h"

// Maps each bracket to its counterpart; any other character gives -1, so feed leaves the depth
// unchanged for it.
static int partner(int c) {
  switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    default: return -1;
  }
}

int brackets_t::feed(int c) {
  int p = partner(c);
  if (p < 0) return count;
  // Only the innermost entry can be closed: in "([)" the ")" does not pop "(" but is pushed,
  // making the depth 3.
  if (count && stack[count - 1] == p) {
    count--;
  } else {
    if (count + 1 >= MAX_NESTING) fatal_error("brackets_t::feed: more than 39 brackets open");
    stack[count++] = (char)c;
  }
  return count;
}

// Unsigned char cast keeps characters above 127 from becoming negative values that partner would
// still reject.
int brackets_t::feed_last(const char* text) {
  zv_assert(text != nullptr, "Brackets");
  std::size_t len = std::strlen(text);
  return len ? feed((unsigned char)text[len - 1]) : count;
}
