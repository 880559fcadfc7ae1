// Message boxes and the "Directory Selection" window of the setup program.
#include "setup/dialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_ask.H>
#include <FL/filename.H>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "driver/base/messages.h"

// Shared state: shown_t, ask_directory and the translator's hooks set it, and shown_dialog reads
// it for the state file.
static std::string dialog_text;

const std::string& shown_dialog() { return dialog_text; }

// Sets the text of the shown dialog for as long as it is on the screen.
struct shown_t {
  explicit shown_t(const std::string& text) { dialog_text = "ZORVEX Message: " + text; }
  ~shown_t() { dialog_text.clear(); }
};

void message_box(const std::string& text) {
  // The buttons are appended to the recorded text only, not to the text the box shows.
  shown_t shown(text + " [OK]");
  fl_message_title("ZORVEX Message");
  fl_message("%s", text.c_str());
}

void warning_box(const std::string& text) {
  shown_t shown(text + " [OK]");
  fl_message_title("ZORVEX Message");
  fl_alert("%s", text.c_str());
}

void fatal_box(const std::string& report) { warning_box(report); }

// Return answers Yes, Escape No.
static char yes_no_box(const char* question) {
  shown_t shown(std::string(question) + " ? [Yes] [No]");
  fl_message_title("ZORVEX Message");
  // FLTK numbers the buttons in argument order, so 1 is "Yes"; "No", Escape and closing the box
  // all return 'N'. The format adds " ?" after the question.
  return fl_choice("%s ?", "No", "Yes", nullptr, question) == 1 ? 'Y' : 'N';
}

// The window of the directory question: the question, the directories below the
// listed one (a double click opens one), and the chosen directory, which can
// also be typed (Enter lists it).
class directory_window_t {
 public:
  explicit directory_window_t(const std::string& question);
  // True for OK; the choice in `dir`.
  bool run(std::string& dir);

 private:
  void list(const std::string& dir);
  static void list_cb(Fl_Widget*, void* self);
  static void typed_cb(Fl_Widget*, void* self);
  static void button_cb(Fl_Widget* w, void* self);

  // Members are built in declaration order, and the window's constructor makes it the current
  // group, so every widget below joins it.
  Fl_Double_Window window_{405, 367, "Directory Selection"};
  Fl_Box label1_{10, 8, 385, 52};
  Fl_File_Browser list1_{10, 64, 385, 220};
  Fl_Input edit1_{10, 306, 385, 24, "Compiler Directory"};
  Fl_Return_Button ok_{210, 337, 90, 24, "&OK"};
  Fl_Button cancel_{305, 337, 90, 24, "&Cancel"};
  // The listed directory is always absolute and ends in "/", so an entry name joins it directly.
  std::string listed_;
  // It is set by button_cb and read by run after the window has closed.
  bool ok_pressed_ = false;
};

directory_window_t::directory_window_t(const std::string& question) {
  // Closing the group here keeps widgets created later from joining this window.
  window_.end();
  window_.set_modal();
  label1_.copy_label(question.c_str());
  label1_.labelfont(FL_HELVETICA_BOLD);
  label1_.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP);
  list1_.type(FL_HOLD_BROWSER);
  list1_.filetype(Fl_File_Browser::DIRECTORIES);
  list1_.callback(list_cb, this);
  edit1_.align(FL_ALIGN_TOP_LEFT);
  edit1_.when(FL_WHEN_ENTER_KEY_ALWAYS);
  edit1_.callback(typed_cb, this);
  ok_.callback(button_cb, this);
  cancel_.callback(button_cb, this);
  window_.callback(button_cb, this);  // closing the window is Cancel
  char cwd[4096];
  // If the current directory cannot be read, the listing starts at "/".
  list(getcwd(cwd, sizeof cwd) ? cwd : "/");
}

void directory_window_t::list(const std::string& dir) {
  char full[FL_PATH_MAX];
  fl_filename_absolute(full, sizeof full, dir.c_str());
  listed_ = full;
  // A trailing slash is added when missing, for example "/usr" becomes "/usr/", and entry "lib/"
  // then gives "/usr/lib/".
  if (listed_.empty() || listed_.back() != '/') listed_ += '/';
  list1_.load(listed_.c_str());
  edit1_.value(listed_.c_str());
}

void directory_window_t::list_cb(Fl_Widget*, void* self) {
  directory_window_t& w = *static_cast<directory_window_t*>(self);
  int line = w.list1_.value();
  // Browser lines count from 1; a value of 0 means nothing is selected.
  if (line <= 0) return;
  std::string entry = w.list1_.text(line);
  std::string chosen = entry == "../" ? w.listed_ + ".." : w.listed_ + entry;
  char full[FL_PATH_MAX];
  fl_filename_absolute(full, sizeof full, chosen.c_str());
  // A double click lists the directory; a single click only puts its path in the input.
  if (Fl::event_clicks()) w.list(full);
  else w.edit1_.value(full);
}

void directory_window_t::typed_cb(Fl_Widget*, void* self) {
  directory_window_t& w = *static_cast<directory_window_t*>(self);
  // Only a typed path that is an existing directory is listed; any other text stays as typed.
  if (fl_filename_isdir(w.edit1_.value())) w.list(w.edit1_.value());
}

void directory_window_t::button_cb(Fl_Widget* b, void* self) {
  directory_window_t& w = *static_cast<directory_window_t*>(self);
  // Only the OK button counts as OK; Cancel and closing the window both give false.
  w.ok_pressed_ = b == &w.ok_;
  w.window_.hide();
}

bool directory_window_t::run(std::string& dir) {
  window_.show();
  while (window_.shown()) Fl::wait();
  // The input's text is returned as it stands, even when it was typed and never checked as a
  // directory.
  dir = edit1_.value();
  return ok_pressed_;
}

std::string ask_directory(const std::string& question) {
  directory_window_t window(question);
  // The text is set after construction and cleared once run returns, so it covers only the time
  // the window is up.
  dialog_text = "Directory Selection: " + question;
  std::string dir;
  bool ok = window.run(dir);
  dialog_text.clear();
  // Cancel ends the program here, so callers only ever receive a chosen directory.
  if (!ok) std::exit(0);
  return dir;
}

// The compiler menu stands in the output pane above the question.
static char key_box(const char* prompt) {
  shown_t shown(std::string(prompt) + " [OK] [Cancel]");
  fl_message_title("ZORVEX Message");
  const char* answer = fl_input("%s", "", prompt);
  // A cancelled box, which gives null, or an empty answer returns 0; otherwise the first character
  // is upper-cased, so "g++" gives 'G'.
  return answer && answer[0] ? (char)std::toupper((unsigned char)answer[0]) : 0;
}

static void directory_word(const char* prompt, char* buf, std::size_t size) {
  // snprintf cuts a longer directory to size - 1 characters and still ends the buffer with a NUL.
  std::snprintf(buf, size, "%s", ask_directory(prompt).c_str());
}

static void info(const char* text) { message_box(text); }

static void warning(const std::string& report) { warning_box(report); }

void install_dialogues() {
  dialogue_hooks hooks;
  hooks.yes_no = yes_no_box;
  hooks.info = info;
  hooks.key = key_box;
  hooks.word = directory_word;
  hooks.warning = warning;
  set_dialogue_hooks(hooks);
}
