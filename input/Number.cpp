// Numeric literals: scan digits, fraction and exponent, convert with "%lg", print with "%.15g".
#include "input/Number.h"

#include <cstdio>
#include <cstring>

#include "driver/base/messages.h"

static bool is_digit(int c) { return c >= '0' && c <= '9'; }

// A dot before one of these characters begins an element-wise operator.
static bool dot_operator_follows(int next) { return next && std::strchr("+-*/\\^'", next); }

void number_t::add(int c) {
  if (length >= MAX_NUMBER_LENGTH - 1)
    fatal_error("number_t::scan: numeric literal longer than 49 characters");
  text[length++] = (char)c;
  text[length] = 0;
}

// Appends c and the digits after it while they are digits; returns the first
// character that is not one.
int number_t::add_digits(charsource_t& in, int c) {
  while (is_digit(c)) {
    add(c);
    c = in.getch();
  }
  return c;
}

// M: 12  1.5e3  2d-3  .5  1.*x  s(1).a
// The exponent letter of "2e " stays taken: the conversion reads 2 and the
// letter is not given back. The text keeps a `d` exponent as written so that a
// failed scan returns exactly the characters it took.
int number_t::scan(charsource_t& in) {
  length = 0;
  text[0] = 0;
  int c = add_digits(in, in.getch());
  bool seen = length > 0;
  if (c == '.' && !dot_operator_follows(in.peekch())) {
    add('.');
    seen = true;
    c = add_digits(in, in.getch());
  }
  if (!seen) {
    in.ungetch(c);
    return 0;
  }
  if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
    add(c);
    c = in.getch();
    if (c == '+' || c == '-') {
      add(c);
      c = in.getch();
    }
    c = add_digits(in, c);
  }
  return convert(in, c);
}

// c is the character after the number; it goes back to the input, and with it
// every character taken when the text is no number (a lone dot).
int number_t::convert(charsource_t& in, int c) {
  char e_form[MAX_NUMBER_LENGTH];
  std::memcpy(e_form, text, sizeof e_form);
  for (char* p = e_form; *p; p++)
    if (*p == 'd' || *p == 'D') *p += 'e' - 'd';
  int count = std::sscanf(e_form, "%lg", &value);
  in.ungetch(c);
  if (count == 1) return 1;
  for (int i = length - 1; i >= 0; i--) in.ungetch((unsigned char)text[i]);
  return 0;
}

void number_t::print(char* dest, std::size_t size) const {
  std::snprintf(dest, size, "%.15g", value);
  std::size_t len = std::strlen(dest);
  if (std::strspn(dest, "0123456789") == len) std::snprintf(dest + len, size - len, ".0");
}
