// C++ spelling of M identifiers: names C++ reserves get a trailing underscore.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "symbols/SYMBOL.h"

// Sorted by byte value: the runtime's type names (a variable M would hide the
// class template M<T>), C++ keywords, alternative tokens and "main", all of them
// valid M names.
static const char* const reserved_in_cpp[] = {
    "Cell", "M", "Mat", "Mr", "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool",
    "break", "case", "catch", "char", "char16_t", "char32_t", "char8_t", "class", "co_await",
    "co_return", "co_yield", "compl", "concept", "const", "const_cast", "consteval",
    "constexpr", "constinit", "continue", "decltype", "default", "delete", "do", "double",
    "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "main", "mutable", "namespace", "new",
    "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
    "protected", "public", "register", "reinterpret_cast", "requires", "return", "short",
    "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
    "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid",
    "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t",
    "while", "xor", "xor_eq"};

static bool reserved_word(const std::string& word) {
  auto less = [](const char* a, const char* b) { return std::strcmp(a, b) < 0; };
  return std::binary_search(std::begin(reserved_in_cpp), std::end(reserved_in_cpp),
                            word.c_str(), less);
}

// Each part of a member name s.a.b is renamed on its own.
std::string cpp_name(const char* m_name) {
  std::string out;
  const char* p = m_name;
  for (;;) {
    const char* dot = std::strchr(p, '.');
    std::string part = dot ? std::string(p, dot - p) : std::string(p);
    out += part;
    if (reserved_word(part)) out += '_';
    if (!dot) return out;
    out += '.';
    p = dot + 1;
  }
}
