// Symbol table: insertion-ordered entries with a name-sorted index searched by bisection.
#include "symbols/SYMBOL.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "driver/base/messages.h"

// Module name passed to each zv_assert in this file.
static const char module[] = "SYMBOL";

symbol_type::symbol_type()
    : text(nullptr), type(nullptr), info(nullptr), srtd(nullptr), last_entry_(-1), capacity(0) {}

// Only entries up to last_entry_ hold a name from copy_name (new[]); the four arrays come from
// realloc and are released with free.
symbol_type::~symbol_type() {
  for (int e = 0; e <= last_entry_; e++) delete[] text[e];
  std::free(text);
  std::free(type);
  std::free(info);
  std::free(srtd);
}

// The table's private copy of a name.
static char* copy_name(const char* name) {
  std::size_t len = std::strlen(name);
  char* p = new (std::nothrow) char[len + 1];
  if (!p) fatal_error("Out of memory");
  std::memcpy(p, name, len + 1);
  return p;
}

// The arrays hold plain values, so realloc may move them or grow them in place.
template <class T>
static void resize_array(T*& array, int slots) {
  // realloc copies raw bytes, so an element type with a constructor or destructor is rejected at
  // compile time.
  static_assert(std::is_trivially_copyable<T>::value, "realloc moves the bytes");
  void* p = std::realloc(array, slots * sizeof(T));
  if (!p) fatal_error("Out of memory");
  array = static_cast<T*>(p);
}

void symbol_type::grow() {
  // Each array holds capacity + 1 slots. The first grow goes from 0 to 1025 slots and zeroes all
  // names; the second keeps old_slots 1025, grows to 2049 and zeroes text[1025..2048].
  int old_slots = capacity ? capacity + 1 : 0;
  capacity += growth;
  resize_array(text, capacity + 1);
  resize_array(type, capacity + 1);
  resize_array(info, capacity + 1);
  resize_array(srtd, capacity + 1);
  // Only the name slots are zeroed; type, info and srtd slots are written in add before any read.
  std::memset(text + old_slots, 0, (capacity + 1 - old_slots) * sizeof *text);
}

static int name_compare(const char* a, const char* b) {
  return std::strcmp(a, b);  // strcmp compares as unsigned char
}

// Bisection over the first n positions of srtd; the insertion position, or the
// position of an equal name (not necessarily the first of several).
int symbol_type::search_in(const char* name, int n) const {
  if (n == 0) return 0;
  int base = 0, probe = 0, c = 0;
  while (n > 0) {
    int half = n / 2;
    probe = base + half;
    int e = srtd[probe];
    // A position below n must hold a valid entry index; anything else means the sorted index is
    // broken and is fatal.
    if (e < 0 || e > last_entry_) fatal_error("symbol:crazy probe");
    c = name_compare(name, text[e]);
    if (c == 0) break;
    if (c < 0) {
      n = half;
    } else {
      base = probe + 1;
      n = n - half - 1;
    }
  }
  // With "b" and "d" at positions 0 and 1, searching "c": probe 1 gives c < 0 and n = 1; probe 0
  // gives c > 0, base 1, n 0; the result is 1, between them.
  return c > 0 ? probe + 1 : probe;
}

int symbol_type::search(const char* name) const { return search_in(name, last_entry_ + 1); }

int symbol_type::first_match(const char* name) const {
  if (last_entry_ < 0) return -1;
  int p = search(name);
  // search returns last_entry_ + 1 for a name after all others, which is no match.
  if (p > last_entry_ || name_compare(name, text[srtd[p]]) != 0) return -1;
  while (p > 0 && name_compare(name, text[srtd[p - 1]]) == 0) p--;
  return p;
}

void symbol_type::lookup_kinds(const char* name, const int* masks, int n, int* results) const {
  for (int j = 0; j < n; j++) results[j] = -1;
  // An empty name or one starting with a newline matches nothing; every result stays -1.
  if (*name == '\0' || *name == '\n') return;
  int p = first_match(name);
  if (p < 0) return;
  for (; p <= last_entry_ && name_compare(name, text[srtd[p]]) == 0; p++) {
    int e = srtd[p];
    for (int j = 0; j < n; j++) {
      if (!(type[e] & masks[j])) continue;
      // One name may have several entries of different kinds, but at most one may match each mask;
      // under SYM_ANY the first in name order is kept.
      if (results[j] == -1) results[j] = e;
      else if (masks[j] != SYM_ANY)
        fatal_error("symbol_type: internal consistency error for %s", name);
    }
  }
}

int symbol_type::lookup(const char* name, int mask) const {
  int e;
  lookup_kinds(name, &mask, 1, &e);
  return e;
}

int symbol_type::add(const char* var_name, int kind, const symbol_info& record, bool always_add) {
  zv_assert(var_name!=NULL, module);
  zv_assert(*var_name!='\0', module);
  zv_assert(*var_name!='\n', module);
  zv_assert(*var_name!='\xff', module);
  // A name already present in the same kind group is returned as it is: adding an input x where a
  // local x exists gives the local entry, its kind and record unchanged.
  if (!always_add) {
    int mask = kind;
    if (kind & SYM_ANY_VARIABLE) mask |= SYM_ANY_VARIABLE;
    if (kind & SYM_ANY_FUNCTION) mask |= SYM_ANY_FUNCTION;
    int found = lookup(var_name, mask);
    if (found >= 0) return found;
  }
  int e = last_entry_ + 1;
  // The first add finds capacity 0 and allocates; after that e reaches capacity once every slot
  // holds an entry.
  if (e == capacity) grow();
  text[e] = copy_name(var_name);
  type[e] = kind;
  info[e] = record;
  last_entry_ = e;
  // Only the first e positions are searched because the new entry is not in the index yet;
  // positions p..e-1 then move up one to make room for it.
  int p = search_in(var_name, e);
  std::memmove(srtd + p + 1, srtd + p, (e - p) * sizeof *srtd);
  srtd[p] = e;
  return e;
}

void symbol_type::next_of_kind(int mask, int& cursor) const {
  for (int e = cursor + 1; e <= last_entry_; e++) {
    if (type[e] & mask) {
      cursor = e;
      return;
    }
  }
  cursor = -1;
}

void symbol_type::check_index(int e) const {
  if (e < 0 || e > last_entry_) fatal_error("symbol_type: index out of range");
}

char* symbol_type::entry_name(int e) const {
  check_index(e);
  return text[e];
}

symbol_info& symbol_type::entry_info(int e) const {
  check_index(e);
  return info[e];
}

// A missing entry (-1) reads as no kind; the word is reset on each call so that a
// write through it cannot leak into the next caller.
int& symbol_type::entry_kind(int e) const {
  static int no_kind;
  no_kind = 0;
  if (e == -1) return no_kind;
  check_index(e);
  return type[e];
}

int symbol_type::sorted(int position) const {
  // Unlike the other accessors this uses zv_assert rather than a fatal error.
  zv_assert(position >= 0 && position <= last_entry_, module);
  return srtd[position];
}

const char* symbol_type::name_suffix(const char* name, bool bare) const {
  const int masks[3] = {SYM_ANY_FUNCTION, SYM_RESERVED_FUNCTION, SYM_ANY_VARIABLE};
  int r[3];
  lookup_kinds(name, masks, 3, r);
  // A name known only as a function gives "()", so a call without arguments gets its parentheses;
  // a reserved function that is also a variable gives "_" so the variable keeps a name of its own.
  if ((r[0] >= 0 || r[1] >= 0) && r[2] < 0 && !bare) return "()";
  if (r[1] >= 0 && r[2] >= 0) return "_";
  return "";
}
