// Character source of the lexer: an M-file read one character at a time, with
// returned characters, end-of-input detection and the echo of what is read.
#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Where the next character comes from: an offset in the input stream.
using source_pos = long long;

class charsource_t {
 public:
  // Reading starts at the stream's position; echo may be null. Without a
  // stream the source is at its end.
  charsource_t() = default;
  explicit charsource_t(std::istream& in, std::ostream* echo = nullptr);
  // Reads from `in` from now on, unless it reads from it already.
  void attach(std::istream& in);

  // One character. A carriage return is dropped; the end of input reads as a
  // newline and sets the end-of-input flag. Every other byte is read as it is.
  int getch();
  // The next character without taking it; a carriage return is not dropped.
  int peekch();
  // Makes c the next character that getch reads; c need not be the one read.
  void ungetch(int c);
  // Makes `text` the next characters read, before the rest of the stream and
  // without echo (M text that the program itself holds, as eval's). Its
  // characters stand at the current position and on source line `line`: the
  // line count resumes where it was at the first character after them, and
  // an input that had ended ends again after them.
  void insert(const std::string& text, int line);
  // Whether the character taken last came from inserted text.
  bool took_inserted() const { return !taken.empty() && taken.back().inserted; }

  // Position of the next character in the stream, and a return to it.
  source_pos tell() const;
  void seek(source_pos pos);

  // While set, every character taken is appended to it, and one given back
  // is removed again: the source spelling of a token.
  std::string* record = nullptr;

  int end_of_input = 0;
  // 0 off, 1 on, 2 on until the end of the current line.
  int echo_mode = 0;
  std::ostream* echo = nullptr;

 private:
  struct returned_char {
    int c;
    source_pos origin;  // stream offset of the character it stands for
    bool inserted;
  };
  struct taken_char {
    source_pos origin;
    bool inserted;
  };
  int read_stream(source_pos& origin);

  // While inserted characters wait: whether the input had ended, and the
  // line count to resume.
  std::size_t inserted_left = 0;
  int ended_before_insert = 0;
  int line_after_insert = 0;
  void echo_char(int c);

  std::istream* in = nullptr;
  source_pos offset = 0;  // stream offset after the last character taken
  // Characters given back, the next one last; their count is the return
  // counter: a character read again is not echoed again.
  std::vector<returned_char> returned;
  // Stream offsets of the characters taken most recently, the last one last,
  // so that a returned character knows where it stands in the stream.
  std::vector<taken_char> taken;
};
