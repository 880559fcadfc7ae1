// The setup window: in setup mode it configures the compiler and builds the
// runtime library; in front-end mode ("-zorvex") it translates and builds a
// chosen M program. Both call the translator's driver in-process.
#pragma once
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Window.H>

#include <functional>
#include <streambuf>
#include <string>
#include <vector>

#include "setup/choices.h"
#include "setup/runner.h"

// A list whose key `key` (typed as text) switches the window's mode.
class key_browser_t : public Fl_Hold_Browser {
 public:
  key_browser_t(int x, int y, int w, int h, char key, std::function<void()> on_key);
  int handle(int event) override;

 private:
  char key_;
  std::function<void()> on_key_;
};

// Takes what the driver writes to standard output, a line at a time, to the pane.
class pane_buf_t : public std::streambuf {
 public:
  explicit pane_buf_t(std::function<void(const std::string&)> add) : add_(std::move(add)) {}

 protected:
  int overflow(int c) override;
  int sync() override;

 private:
  std::function<void(const std::string&)> add_;
  std::string line_;
};

class setup_window_t {
 public:
  // program: the running program's absolute path; root: its installation
  // directory (absolute, ending in "/"), already the current directory;
  // start_dir: the directory it was started in, where M-files are looked for first.
  setup_window_t(bool front_end, const std::string& program, const std::string& root,
                 const std::string& start_dir);
  // Shows the window; in front-end mode the main-file choice follows.
  void show();
  // Every control as the user sees it, one per line, for the test's state file.
  std::string state() const;

 private:
  void make_choices();
  void make_work_controls();
  void layout(bool front_end);
  void arrange(bool front_end);
  void fill_systems();
  void choose_main_file();
  window_choices_t choices() const;
  void start();
  bool call_driver(const std::vector<std::string>& args, std::string& commands, int& result);
  void finish_library(bool done);
  void run_done(int result, const std::string& failed);
  void add_output(const std::string& text);
  std::string built_library() const;
  static int run_library_make(const std::string& list, bool raise_priority);

  std::string program_, root_, log_file_, start_dir_, start_path_;
  bool front_end_ = false;
  bool library_run_ = false;  // the driver ran the library's make command
  int library_result_ = 0;
  int raised_ = 0;            // times the window came to the front for output

  // The widgets belong to the window, which lives as long as the program.
  Fl_Window* window_;
  Fl_Group *group1_, *group2_, *group3_, *group4_, *group5_;
  key_browser_t *list1_, *list4_;
  Fl_Hold_Browser *list2_, *list3_;
  Fl_Output* edit1_;
  Fl_Box *memo2_, *memo4_;
  Fl_Button *button1_, *button2_, *button4_;
  Fl_Check_Button *mt_, *make_;
  Fl_Text_Display* memo3_;
  pane_buf_t pane_buf_;
  runner_t runner_;
};
