// Token list: insertion, deletion and in-place rewriting of one statement's tokens.
#include "input/Tokens.h"

#include <cstdlib>
#include <cstring>

#include "driver/base/messages.h"

// Buffers come from malloc because the destructor, settext and del release them with free.
static char* new_buffer(std::size_t size) {
  char* p = static_cast<char*>(std::malloc(size));
  if (!p) fatal_error("Out of memory");
  return p;
}

tokens_t::tokens_t(const tokens_t&) { fatal_error("tokens_t: copy: pass by reference"); }

// Every slot is freed, including those past current_token. Clearing the list leaves their buffers
// in place for reuse.
tokens_t::~tokens_t() {
  for (char* p : text) std::free(p);
}

// All four parallel vectors grow together; they never shrink.
void tokens_t::take_slot(int index) {
  if ((int)text.size() > index) return;
  text.resize(index + 1, nullptr);
  type.resize(index + 1, 0);
  line.resize(index + 1, 0);
  spell.resize(index + 1);
}

void tokens_t::test_index(int index) const {
  if (index < 0 || index > current_token) fatal_error("tokens_t: got token not in range");
}

void tokens_t::reset() {
  clear();
  append("\n", T_OTHER);
}

void tokens_t::ins(int index, const char* newtext, int newtype) {
  zv_assert(newtext != nullptr, "Tokens");
  // An index of current_token + 1 is allowed, and it appends.
  if (index < 0 || index > current_token + 1) fatal_error("tokens_t::ins: got token not in range");
  current_token++;
  take_slot(current_token);
  // The new last slot may still hold a buffer from an earlier statement. The shift overwrites that
  // pointer, so the buffer is freed first.
  std::free(text[current_token]);
  text[current_token] = nullptr;
  for (int i = current_token; i > index; i--) {
    text[i] = text[i - 1];
    type[i] = type[i - 1];
    line[i] = line[i - 1];
    spell[i].swap(spell[i - 1]);
  }
  // The pointer at `index` now also sits at index + 1, so it is nulled to make settext allocate a
  // new buffer.
  text[index] = nullptr;
  settext(index, newtext, newtype);
  // The check comes after the insertion: the list is fatal once its last index reaches MAX_TOKENS.
  if (current_token == MAX_TOKENS) fatal_error("tokens_t::ins: too many tokens");
}

void tokens_t::del(int start, int count) {
  // Each pass deletes the token at `start` and shifts the rest down by one. A start beyond the end
  // is fatal in test_index.
  for (int n = 0; n < count; n++) {
    test_index(start);
    std::free(text[start]);
    for (int i = start; i < current_token; i++) {
      text[i] = text[i + 1];
      type[i] = type[i + 1];
      line[i] = line[i + 1];
      spell[i].swap(spell[i + 1]);
    }
    // The last pointer has moved down one slot, so its old slot is nulled to avoid a double free.
    text[current_token] = nullptr;
    current_token--;
  }
}

void tokens_t::settext(int index, const char* newtext, int newtype) {
  test_index(index);
  std::size_t len = std::strlen(newtext);
  // The old buffer is reused when its current string is at least as long as the new text. Its true
  // capacity is not tracked.
  if (text[index] && std::strlen(text[index]) < len) {
    std::free(text[index]);
    text[index] = nullptr;
  }
  // Two spare bytes beyond the terminator are allocated.
  if (!text[index]) text[index] = new_buffer(len + 3);
  std::memcpy(text[index], newtext, len + 1);
  type[index] = newtype;
  // The line comes from the global source line counter, not from the token it replaces.
  line[index] = current_line;
  spell[index].clear();
}

char* tokens_t::gettext(int index) {
  test_index(index);
  // A slot that is in range but holds no buffer is fatal.
  if (!text[index]) fatal_error("tokens_t::gettext: asked for NULL");
  return text[index];
}

const char* tokens_t::gettext(int index) const {
  return const_cast<tokens_t*>(this)->gettext(index);
}

int tokens_t::gettype(int index) const {
  test_index(index);
  return type[index];
}

int tokens_t::getline(int index) const {
  test_index(index);
  return line[index];
}

void tokens_t::set_line(int index, int source_line) {
  test_index(index);
  line[index] = source_line;
}

int tokens_t::lasttype() const { return current_token < 0 ? T_OTHER : type[current_token]; }

int tokens_t::is(int index, const char* word) const {
  if (index < 0 || index > current_token || !text[index]) return 0;
  // Comments never match.
  return type[index] != T_COMMENT && std::strcmp(text[index], word) == 0;
}

int tokens_t::istype(int index, int t) const {
  return index >= 0 && index <= current_token && type[index] == t;
}

int tokens_t::find(const char* word) const {
  // Unlike `is`, the search also matches comments.
  for (int i = 0; i <= current_token; i++)
    if (text[i] && std::strcmp(text[i], word) == 0) return i;
  return -1;
}

// The keyword `case` cannot name a C++ variable, so such names get an "m" prefix.
void tokens_t::mname(int index) {
  test_index(index);
  // A quoted token is skipped. The result is typed T_QUOTED so a later quote leaves "mcase"
  // unchanged.
  if (type[index] == T_QUOTED) return;
  const char* old = gettext(index);
  // The length includes the terminator, which is copied after the 'm'.
  std::size_t len = std::strlen(old) + 1;
  char* s = new_buffer(len + 4);
  s[0] = 'm';
  std::memcpy(s + 1, old, len);
  settext(index, s, T_QUOTED);
  std::free(s);
}

void tokens_t::quote(int index) {
  test_index(index);
  if (type[index] == T_QUOTED) return;
  const char* old = gettext(index);
  // For abc (length 3): '"', abc, '"' and a terminator make the 5-character text "abc".
  std::size_t len = std::strlen(old);
  char* s = new_buffer(len + 4);
  s[0] = '"';
  std::memcpy(s + 1, old, len);
  s[len + 1] = '"';
  s[len + 2] = 0;
  settext(index, s, T_QUOTED);
  std::free(s);
}

void tokens_t::unquote(int index) {
  test_index(index);
  if (type[index] != T_QUOTED) return;
  char* s = gettext(index);
  std::size_t len = std::strlen(s);
  // The change is made in place. "abc" (length 5) moves its 3 inner characters forward and ends at
  // index 3. A one-character text stays as it is but is still typed as a name.
  if (len > 1) {
    std::memmove(s, s + 1, len - 2);
    s[len - 2] = 0;
  }
  type[index] = T_NAME;
}

void tokens_t::assign(const tokens_t& source) {
  zv_assert(&source != this, "Tokens");
  clear();
  for (int i = 0; i <= source.current_token; i++) {
    // ins gives this list its own buffers. The spelling is copied afterwards because settext
    // clears it.
    ins(i, source.gettext(i), source.type[i]);
    spell[i] = source.spell[i];
  }
}

void tokens_t::set_spelling(int index, const std::string& source) {
  test_index(index);
  spell[index] = source;
}

const std::string& tokens_t::spelling(int index) const {
  test_index(index);
  return spell[index];
}

void tokens_t::dump(std::ostream& out) const {
  // The format is the last index, then every text followed by '#', between '@' marks.
  out << current_token << " TOKENS=@";
  for (int i = 0; i <= current_token; i++) out << (text[i] ? text[i] : "") << '#';
  out << '@' << '\n';
}
