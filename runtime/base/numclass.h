// The numeric classes of M: double, the eight integer classes and single.
// A value of another class than double keeps its elements as doubles (every
// integer class but the 64-bit ones fits exactly), rounded to the class after
// every operation; this header names the classes and their ranges.
#pragma once
#include <string>

namespace zl {

enum class nclass : unsigned char { dbl, int8, uint8, int16, uint16, int32, uint32, int64, uint64, single };

inline bool is_int_class(nclass c) { return c != nclass::dbl && c != nclass::single; }
inline bool is_signed_class(nclass c) {
  return c == nclass::int8 || c == nclass::int16 || c == nclass::int32 || c == nclass::int64;
}

inline const char* class_text(nclass c) {
  static const char* const names[] = {"double", "int8",   "uint8", "int16", "uint16",
                                      "int32",  "uint32", "int64", "uint64", "single"};
  return names[int(c)];
}

// The class that a name denotes; false for a name that is none of them.
inline bool class_from_text(const std::string& s, nclass& c) {
  for (int k = 0; k <= int(nclass::single); ++k)
    if (s == class_text(nclass(k))) {
      c = nclass(k);
      return true;
    }
  return false;
}

// The range of an integer class, as doubles (the 64-bit ends round to 2^63 and 2^64).
inline double class_min(nclass c) {
  switch (c) {
    case nclass::int8: return -128.0;
    case nclass::int16: return -32768.0;
    case nclass::int32: return -2147483648.0;
    case nclass::int64: return -9223372036854775808.0;
    default: return 0;
  }
}
inline double class_max(nclass c) {
  switch (c) {
    case nclass::int8: return 127.0;
    case nclass::uint8: return 255.0;
    case nclass::int16: return 32767.0;
    case nclass::uint16: return 65535.0;
    case nclass::int32: return 2147483647.0;
    case nclass::uint32: return 4294967295.0;
    case nclass::int64: return 9223372036854775807.0;
    case nclass::uint64: return 18446744073709551615.0;
    default: return 0;
  }
}

}  // namespace zl
