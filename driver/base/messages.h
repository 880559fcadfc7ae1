// Messages and diagnostics: the one funnel for every report of the translator.
#pragma once
#include <cstddef>
#include <string>

// Position of the translator in the M source, used to quote the offending line.
extern char current_file[512];  // M-file being translated
extern int current_line;        // 1-based; 0 or less when no source line is worked on

// Builds the report for a message: "error: msg" or "file(n) : error: 'line' : msg";
// `kind` is "error" or "warning".
std::string error_report(const char* msg, const char* kind = "error");

// A report after which the translation goes on: said as a warning, since the
// run may still succeed.
void show_error(const char* msg);
[[noreturn]] void fatal_error(const char* msg);
[[noreturn]] void fatal_error(const char* fmt, const char* s);
[[noreturn]] void fatal_error(const char* fmt, int n, const char* s);
[[noreturn]] void fatal_error_at(int line, const char* msg);
[[noreturn]] void fatal_error_at(int line, const char* fmt, const char* s);
[[noreturn]] void fatal_error_at(int line, const char* fmt, const char* s1, const char* s2);

// On the console an info box prints nothing on standard output.
void info_box(const char* text);
void info_box(const char* fmt, const char* s);
// Prints "question ?" and reads one line from standard input: 'Y' for y/Y, else 'N'.
char ask_yes_no(const char* question);
// Prints the prompt, reads one character, ends the line; the character in upper case.
char ask_key(const char* prompt);
// Prints the prompt and a line end, reads one blank-delimited word (empty at end of input).
void ask_word(const char* prompt, char* buf, std::size_t size);
void progress_line(const char* fmt, const char* s);

// The version of zorvex and zorlib ("3.00"), set by the build.
extern const char* const product_version;
// Three lines of exactly `width` characters: name and version, maker, support.
std::string version_banner(const char* name, int width);
// Text of the technical support box.
std::string support_text();
extern const char* const support_web;

// A window program answers the questions, shows the info boxes and the warnings
// (after they are printed) in its own dialogs; a null member keeps the console's.
struct dialogue_hooks {
  char (*yes_no)(const char* question) = nullptr;  // 'Y' or 'N'
  void (*info)(const char* text) = nullptr;
  char (*key)(const char* prompt) = nullptr;  // the character in upper case, 0 for none
  void (*word)(const char* prompt, char* buf, std::size_t size) = nullptr;
  void (*warning)(const std::string& report) = nullptr;
};
void set_dialogue_hooks(const dialogue_hooks& hooks);

// A fatal report ends the process with exit code 1. Tests install a hook that
// takes the report and leaves by an exception instead; a hook that returns
// still ends the process.
using fatal_hook_t = void (*)(const std::string& report);
void set_fatal_hook(fatal_hook_t hook);

// Internal consistency check: names the failed condition and the module.
[[noreturn]] void assertion_failed(const char* cond, const char* module);
#define zv_assert(cond, module) \
  do { if (!(cond)) assertion_failed(#cond, module); } while (0)
