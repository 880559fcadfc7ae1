// Character source: reads, returns and echoes the characters of an M-file.
#include "input/Source.h"

charsource_t::charsource_t(std::istream& in_, std::ostream* echo_) : echo(echo_) { attach(in_); }

void charsource_t::attach(std::istream& in_) {
  if (in == &in_) return;
  in = &in_;
  offset = in->tellg();
  if (offset < 0) offset = 0;
  returned.clear();
  taken.clear();
}

// Every byte is content: only the end of the stream ends the input. (A Ctrl-Z
// that old editors left at the end of a file is taken care of by the lexer.)
static bool ends_input(int c) { return c == std::char_traits<char>::eof(); }

int charsource_t::read_stream(source_pos& origin) {
  origin = offset;
  if (end_of_input) return '\n';
  int c = in ? in->get() : std::char_traits<char>::eof();
  if (c == '\r') {
    offset++;
    c = in->get();
  }
  if (c != std::char_traits<char>::eof()) offset++;
  if (ends_input(c)) {
    end_of_input = 1;
    return '\n';
  }
  return c;
}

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
  if (!returned.empty()) {
    c = returned.back().c;
    origin = returned.back().origin;
    returned.pop_back();
  } else {
    c = read_stream(origin);
    echo_char(c);
  }
  if (taken.size() >= 1024) taken.erase(taken.begin(), taken.begin() + 512);
  taken.push_back(origin);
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
  source_pos origin = offset;
  if (!taken.empty()) {
    origin = taken.back();
    taken.pop_back();
  }
  returned.push_back({c, origin});
  if (record && !record->empty()) record->pop_back();
}

source_pos charsource_t::tell() const { return returned.empty() ? offset : returned.back().origin; }

void charsource_t::seek(source_pos pos) {
  if (in) {
    in->clear();
    in->seekg(pos);
  }
  offset = pos;
  returned.clear();
  taken.clear();
}
