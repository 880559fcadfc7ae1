// Character source: reads, returns and echoes the characters of an M-file.
#include "input/Source.h"

#include "driver/base/messages.h"

// Attaching after the echo pointer is set gives the constructor and attach one setup path.
charsource_t::charsource_t(std::istream& in_, std::ostream* echo_) : echo(echo_) { attach(in_); }

void charsource_t::attach(std::istream& in_) {
  // Re-attaching the stream already in use keeps its offset and any characters given back or
  // inserted.
  if (in == &in_) return;
  in = &in_;
  // When the stream cannot tell its position, tellg gives -1, and counting starts from 0 instead.
  offset = in->tellg();
  if (offset < 0) offset = 0;
  returned.clear();
  taken.clear();
  inserted_left = 0;
  ended_before_insert = 0;
  line_after_insert = 0;
}

// Every byte is content: only the end of the stream ends the input. (A Ctrl-Z
// that old editors left at the end of a file is taken care of by the lexer.)
static bool ends_input(int c) { return c == std::char_traits<char>::eof(); }

int charsource_t::read_stream(source_pos& origin) {
  // The origin is the offset before the character. Given "a\r\nb" with the offset at 1, the '\r'
  // moves it to 2 and the '\n' to 3, so the newline reports origin 1.
  origin = offset;
  // Once the input has ended, every further read is another newline.
  if (end_of_input) return '\n';
  int c = in ? in->get() : std::char_traits<char>::eof();
  if (c == '\r') {
    offset++;
    c = in->get();
  }
  // The end of the stream does not advance the offset, so tell() after the end stays at the
  // stream's length.
  if (c != std::char_traits<char>::eof()) offset++;
  if (ends_input(c)) {
    end_of_input = 1;
    return '\n';
  }
  return c;
}

// The lexer writes the echo inside a double-quoted C++ string literal, so newline, tab, backslash
// and quote are written as their escapes.
void charsource_t::echo_char(int c) {
  if (!echo_mode || !echo) return;
  switch (c) {
    case '\n': *echo << "\\n"; break;
    case '\t': *echo << "\\t"; break;
    case '\\': *echo << "\\\\"; break;
    case '"': *echo << "\\\""; break;
    default: echo->put((char)c);
  }
}

int charsource_t::getch() {
  int c;
  source_pos origin;
  bool inserted = false;
  // A character given back is taken from `returned` and is not echoed again; only bytes read from
  // the stream are echoed.
  if (!returned.empty()) {
    c = returned.back().c;
    origin = returned.back().origin;
    inserted = returned.back().inserted;
    returned.pop_back();
  } else {
    c = read_stream(origin);
    echo_char(c);
  }
  if (inserted) {
    // When the first non-inserted character follows inserted text, the line count saved by insert
    // is restored.
    --inserted_left;
  } else if (line_after_insert) {
    current_line = line_after_insert;
    line_after_insert = 0;
  }
  // After the last inserted character, an input that had ended before the insert is marked ended
  // again.
  if (!inserted_left && ended_before_insert) {
    end_of_input = 1;
    ended_before_insert = 0;
  }
  // The history is cut in half at 1024 entries. An ungetch past what is kept falls back to the
  // current stream offset.
  if (taken.size() >= 1024) taken.erase(taken.begin(), taken.begin() + 512);
  taken.push_back({origin, inserted});
  if (record) *record += (char)c;
  return c;
}

int charsource_t::peekch() {
  if (!returned.empty()) return returned.back().c;
  if (end_of_input) return '\n';
  int c = in ? in->peek() : std::char_traits<char>::eof();
  if (ends_input(c)) {
    end_of_input = 1;
    return '\n';
  }
  return c;
}

void charsource_t::ungetch(int c) {
  // The origin and inserted flag of the character taken last go with the character given back.
  // This makes tell() point at it and lets inserted_left count it again.
  taken_char from{offset, false};
  if (!taken.empty()) {
    from = taken.back();
    taken.pop_back();
  }
  inserted_left += from.inserted;
  returned.push_back({c, from.origin, from.inserted});
  if (record && !record->empty()) record->pop_back();
}

void charsource_t::insert(const std::string& text, int line) {
  if (text.empty()) return;
  // Every inserted character reports the position of the next stream character as its origin.
  source_pos origin = tell();
  // Only the first of nested inserts saves the line to resume.
  if (!inserted_left) line_after_insert = current_line;
  current_line = line;
  // The end flag is cleared so the inserted text can be read, and remembered so getch can restore
  // it.
  ended_before_insert |= end_of_input;
  end_of_input = 0;
  inserted_left += text.size();
  // The text is pushed from last to first because getch takes from the back of `returned`.
  for (std::size_t k = text.size(); k-- > 0;) returned.push_back({(unsigned char)text[k], origin, true});
}

source_pos charsource_t::tell() const { return returned.empty() ? offset : returned.back().origin; }

void charsource_t::seek(source_pos pos) {
  if (in) {
    // Clearing the state flags first lets seekg work after the stream has reached its end.
    in->clear();
    in->seekg(pos);
  }
  offset = pos;
  returned.clear();
  taken.clear();
  inserted_left = 0;
  ended_before_insert = 0;
  line_after_insert = 0;
}
