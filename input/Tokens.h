// Token list: one M statement as parallel slots of text, type and source line.
#pragma once
#include <ostream>
#include <string>
#include <vector>

// Token classes. Every other token type is the character code of the
// punctuation mark of "()[]{}=,:'^/\*+-" that the token is or ends with.
enum : int {
  T_NAME = 1,     // identifier or keyword, possibly with dots (a.b.c)
  T_NUMBER = 2,   // numeric literal in output form (1.0, 2.5e-07)
  T_COMMENT = 3,  // whole-line comment: the text after % or #
  T_QUOTED = 4,   // text in double quotes, or text already in output form
  T_OTHER = 5,    // line end, untyped operators, markers of the translators
  T_SHELL = 6,    // the text after a ! that begins a statement
  T_FIELD = 7     // field access after a value: ".a", ".a.b"; "." or ".a." before (name)
};

// The largest statement holds this many tokens; inserting one more is fatal.
constexpr int MAX_TOKENS = 10000;

// Indices are 0-based; `current_token` is the index of the last token (-1 when
// empty). Emptying keeps the slot strings, which later statements reuse.
class tokens_t {
 public:
  tokens_t() = default;
  ~tokens_t();
  // A by-value copy is a fault of the caller: lists travel by reference.
  tokens_t(const tokens_t&);
  tokens_t& operator=(const tokens_t&) = delete;

  void clear() { current_token = -1; }
  void reset();  // an empty statement: the single token "\n"
  void ins(int index, const char* text, int type);
  void append(const char* text, int type) { ins(current_token + 1, text, type); }
  void ins_before_last(const char* text, int type) { ins(current_token, text, type); }
  void del(int start, int count);
  void settext(int index, const char* text, int type);
  // The list's own buffer; callers may shorten it in place.
  char* gettext(int index);
  const char* gettext(int index) const;
  int gettype(int index) const;
  int getline(int index) const;
  void set_line(int index, int source_line);
  int gettop() const { return current_token; }
  int lasttype() const;
  // Exact text match that is not a comment; out of range answers 0.
  int is(int index, const char* word) const;
  int istype(int index, int type) const;
  int find(const char* word) const;  // -1 when absent
  void mname(int index);             // case -> "mcase", quoted
  void quote(int index);             // abc -> "abc", quoted
  void unquote(int index);           // "abc" -> abc, a name
  void assign(const tokens_t& source);
  // How the source spelled a token whose text the reading changed (a number's
  // digits, a string's quotes); empty when the text is the spelling. A new
  // text drops it.
  void set_spelling(int index, const std::string& source);
  const std::string& spelling(int index) const;
  void dump(std::ostream& out) const;

 private:
  void test_index(int index) const;
  void take_slot(int index);  // make sure slot `index` exists

  std::vector<char*> text;  // slots past the end are null
  std::vector<int> type;
  std::vector<int> line;
  std::vector<std::string> spell;
  int current_token = -1;
};
