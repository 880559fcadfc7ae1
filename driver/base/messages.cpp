// Messages and diagnostics: reports with the quoted source line, questions, banner.
#include "driver/base/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

// current_file and current_line name the place that every report quotes; a line of zero or less
// gives a report without any source text.
char current_file[512];
int current_line;

const char* const support_web = "https://zorvex.example/support";

// Both hooks start empty, so reports go only to the console and questions are read from standard
// input until a window program sets them.
static fatal_hook_t fatal_hook;
static dialogue_hooks dialogue;

void set_fatal_hook(fatal_hook_t hook) { fatal_hook = hook; }

void set_dialogue_hooks(const dialogue_hooks& hooks) { dialogue = hooks; }

std::string error_report(const char* msg, const char* kind) {
  if (current_line <= 0) return std::string(kind) + ": " + msg + "\n";
  FILE* f = std::fopen(current_file, "r");
  if (!f) return std::string("Could not open ") + current_file + "\n";
  // Lines of any length count as one line; the quoted text is cut at 1023 characters.
  std::string text;
  int n = 1, c = 0;
  while (n < current_line && (c = std::fgetc(f)) != EOF)
    if (c == '\n') n++;
  while (n == current_line && (c = std::fgetc(f)) != EOF && c != '\n')
    if (c != '\r' && text.size() < 1023) text += (char)c;
  std::fclose(f);
  // An empty line inside the file stops on its newline and still counts as found; the line is
  // missing when the file ends before it, or ends at its start with nothing read.
  bool found = n == current_line && !(c == EOF && text.empty());
  if (!found) text = "(end of file)";
  return std::string(current_file) + "(" + std::to_string(current_line) + ") : " + kind + ": '" +
         text + "' : " + msg + "\n";
}

void show_error(const char* msg) {
  std::string report = error_report(msg, "warning");
  std::cout << report << std::flush;
  if (dialogue.warning) dialogue.warning(report);
}

// Prints the report, lets the hook show it, then exits with 1; it never returns, which loops such
// as the compiler-directory prompt rely on to end.
void fatal_error(const char* msg) {
  std::string report = error_report(msg);
  std::cout << report << std::flush;
  if (fatal_hook) fatal_hook(report);
  std::exit(1);
}

void fatal_error(const char* fmt, const char* s) {
  char text[1024];
  std::snprintf(text, sizeof text, fmt, s);
  fatal_error(text);
}

void fatal_error(const char* fmt, int n, const char* s) {
  char text[1024];
  std::snprintf(text, sizeof text, fmt, n, s);
  fatal_error(text);
}

// Sets current_line first so that the report quotes that line of current_file.
void fatal_error_at(int line, const char* msg) {
  current_line = line;
  fatal_error(msg);
}

void fatal_error_at(int line, const char* fmt, const char* s) {
  current_line = line;
  fatal_error(fmt, s);
}

void fatal_error_at(int line, const char* fmt, const char* s1, const char* s2) {
  char text[1024];
  std::snprintf(text, sizeof text, fmt, s1, s2);
  fatal_error_at(line, text);
}

void assertion_failed(const char* cond, const char* module) {
  char text[1024];
  std::snprintf(text, sizeof text, "Assertion failed: %s, module %s", cond, module);
  fatal_error(text);
}

void info_box(const char* text) {
  if (dialogue.info) dialogue.info(text);
}

void info_box(const char* fmt, const char* s) {
  char text[1024];
  std::snprintf(text, sizeof text, fmt, s);
  info_box(text);
}

// Without a hook, only answers beginning with y or Y are yes; end of input answers N.
char ask_yes_no(const char* question) {
  if (dialogue.yes_no) return dialogue.yes_no(question);
  std::cout << question << " ?" << std::endl;
  std::string answer;
  if (!std::getline(std::cin, answer)) return 'N';
  return (!answer.empty() && (answer[0] == 'y' || answer[0] == 'Y')) ? 'Y' : 'N';
}

// Answers are typed one per line: the rest of the answer's line is dropped so
// that the next question reads a line of its own.
static void drop_rest_of_line() {
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// Returns the first typed character in upper case, or 0 at end of input; a bare Enter returns the
// newline itself and reads nothing more.
char ask_key(const char* prompt) {
  if (dialogue.key) return dialogue.key(prompt);
  std::cout << prompt << std::flush;
  int c = std::cin.get();
  if (c != EOF && c != '\n') drop_rest_of_line();
  std::cout << std::endl;
  return c == EOF ? 0 : (char)std::toupper(c);
}

// Keeps the first whitespace-separated word, cut to size-1 characters; at end of input the word is
// empty, which the compiler-directory prompt treats as quitting.
void ask_word(const char* prompt, char* buf, std::size_t size) {
  if (dialogue.word) return dialogue.word(prompt, buf, size);
  std::cout << prompt << std::endl;
  std::string word;
  if (std::cin >> word) drop_rest_of_line();
  else word.clear();
  std::snprintf(buf, size, "%s", word.c_str());
  std::cout << std::endl;
}

void progress_line(const char* fmt, const char* s) {
  char text[1024];
  std::snprintf(text, sizeof text, fmt, s);
  std::cout << text << std::endl;
}

// Pads with spaces so that the right text ends at column width: a left text of 6 and a right text
// of 12 at width 76 get 58 spaces; texts wider than width are joined with no space.
static std::string banner_line(const std::string& left, const std::string& right, int width) {
  int gap = width - (int)left.size() - (int)right.size();
  return left + std::string(gap > 0 ? gap : 0, ' ') + right + "\n";
}

const char* const product_version = ZV_VERSION;

std::string version_banner(const char* name, int width) {
  return banner_line(name, std::string("Version ") + product_version, width) +
         banner_line("Copyright (c) Zorvex Compilers", "All rights reserved", width) +
         banner_line("Technical support", support_web, width);
}

std::string support_text() {
  return std::string("Technical support can be obtained at\n\n") + "Web: " + support_web +
         "\nE-mail: support@zorvex.example\nFax: +1 555 0100\n";
}
