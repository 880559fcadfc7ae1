// C++ spelling of M identifiers: names that C++ or its headers reserve get a trailing underscore or "_m".
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>

#include "symbols/SYMBOL.h"

// Sorted by byte value: the runtime's type names (a variable M would hide the
// class template M<T>), the runtime names that the translation writes into a
// function's body (SD, argname, the prologue's old_nargin, ...), C++ keywords,
// alternative tokens and "main", all of them valid M names.
static const char* const reserved_in_cpp[] = {
    "Cell", "M", "Mat", "Mr", "SD", "alignas", "alignof", "and", "and_eq", "argname", "asm",
    "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char", "char16_t", "char32_t",
    "char8_t", "class", "co_await", "co_return", "co_yield", "compl", "concept", "const",
    "const_cast", "consteval", "constexpr", "constinit", "continue", "decltype", "default",
    "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
    "false", "float", "for", "forrange", "friend", "goto", "if", "inline", "int", "junkM",
    "long", "main", "mutable", "namespace", "nargin_set", "nargin_val", "nargout_set",
    "nargout_val", "new", "noexcept", "not", "not_eq", "nullptr", "old_nargin", "old_nargout",
    "operator", "or", "or_eq", "par_run", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "splice", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq", "zorlibout",
    "zv_call", "zv_nargout"};

#include "symbols/cpp_names.inc"

static bool listed(const char* const* begin, const char* const* end, const std::string& word) {
  auto less = [](const char* a, const char* b) { return std::strcmp(a, b) < 0; };
  return std::binary_search(begin, end, word.c_str(), less);
}

// A macro would replace the name wherever it stands, a keyword cannot be one.
static bool reserved_word(const std::string& word) {
  return listed(std::begin(reserved_in_cpp), std::end(reserved_in_cpp), word) ||
         listed(std::begin(cpp_macros), std::end(cpp_macros), word);
}

// Characters that no identifier may hold (file names may) become "_".
static std::string identifier(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
  return name;
}

// Each part of a member name s.a.b is renamed on its own.
std::string cpp_name(const char* m_name) {
  std::string out;
  const char* p = m_name;
  for (;;) {
    const char* dot = std::strchr(p, '.');
    std::string part = identifier(dot ? std::string(p, dot - p) : std::string(p));
    out += part;
    if (reserved_word(part)) out += '_';
    if (!dot) return out;
    out += '.';
    p = dot + 1;
  }
}

// A user's function is defined at global scope, beside everything the headers
// declare there: it must not overload the C library's exit(int) or the runtime's
// abs, nor be named like a header that an include in angle brackets would find
// first in the current directory (time.h).
std::string cpp_file_name(const symbol_type& table, const char* m_name) {
  std::string name = m_name;
  int file = -1;
  if (table.lookup(m_name, SYM_SUBFUNCTION) >= 0) table.next_of_kind(SYM_FILE, file);
  if (file >= 0) return std::string(table.entry_name(file)) + "__" + identifier(name);
  if (name == "nargin" || name == "nargout") return name;
  std::string c = identifier(name);
  if (table.lookup(m_name, SYM_SHADOWED) >= 0 ||
      listed(std::begin(cpp_globals), std::end(cpp_globals), c) ||
      listed(std::begin(cpp_macros), std::end(cpp_macros), c))
    return c + "_m";
  return c;
}

std::string cpp_function_name(const symbol_type& table, const char* m_name) {
  return cpp_name(cpp_file_name(table, m_name).c_str());
}
