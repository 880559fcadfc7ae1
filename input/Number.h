// Numeric literals: recognise a number in the input, convert it and print it as
// the double constant that generated C++ carries.
#pragma once
#include <cstddef>

#include "input/Source.h"

// The literal's text holds at most MAX_NUMBER_LENGTH - 1 characters.
constexpr int MAX_NUMBER_LENGTH = 50;

struct number_t {
  char text[MAX_NUMBER_LENGTH] = {};
  int length = 0;
  double value = 0;

  // 1 when a number was read (text and value filled); 0 with the input unchanged.
  int scan(charsource_t& in);
  // "%.15g", and ".0" after an all-digit result: every literal is a C++ double.
  void print(char* dest, std::size_t size) const;

 private:
  void add(int c);
  int add_digits(charsource_t& in, int c);
  int convert(charsource_t& in, int c);
};
