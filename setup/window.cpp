// The setup window: its controls, the two layouts and the actions of its buttons.
#include "setup/window.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/filename.H>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "config/Ini.h"
#include "driver/Isopt.h"
#include "driver/Zorvex2.h"
#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "driver/base/run_commands.h"
#include "setup/dialogs.h"
#include "setup/runner.h"
#include "symbols/Datatype.h"

// A fatal report of the driver inside the window: it ends the work, not the program.
struct setup_stop {
  std::string report;
};

static setup_window_t* the_window;  // the one window; the library build's runner reaches it

key_browser_t::key_browser_t(int x, int y, int w, int h, char key, std::function<void()> on_key)
    : Fl_Hold_Browser(x, y, w, h), key_(key), on_key_(std::move(on_key)) {}

int key_browser_t::handle(int event) {
  if (event == FL_KEYBOARD && Fl::event_text()[0] == key_) {
    on_key_();
    return 1;
  }
  return Fl_Hold_Browser::handle(event);
}

int pane_buf_t::overflow(int c) {
  if (c == traits_type::eof()) return 0;
  line_ += (char)c;
  if (c == '\n') sync();
  return c;
}

int pane_buf_t::sync() {
  if (!line_.empty()) add_(line_);
  line_.clear();
  return 0;
}

// A framed group whose caption stands above its frame; the widgets created
// until its end() belong to it.
static Fl_Group* group_box(int x, int y, int w, int h, const char* caption) {
  Fl_Group* g = new Fl_Group(x, y, w, h, caption);
  g->box(FL_ENGRAVED_FRAME);
  g->align(FL_ALIGN_TOP_LEFT);
  return g;
}

static Fl_Hold_Browser* list_of(Fl_Hold_Browser* b, const char* hint) {
  b->when(FL_WHEN_CHANGED);
  if (hint) b->tooltip(hint);
  return b;
}

static void fill(Fl_Browser* list, const std::vector<std::string>& items, int selected) {
  list->clear();
  for (const std::string& item : items) list->add(item.c_str());
  if (!items.empty()) list->select(selected + 1);
}

static std::vector<std::string> captions(const std::vector<choice_t>& choices) {
  std::vector<std::string> items;
  for (const choice_t& c : choices) items.push_back(c.caption);
  return items;
}

setup_window_t::setup_window_t(bool front_end, const std::string& program, const std::string& root,
                               const std::string& start_dir)
    : program_(program), root_(root), log_file_(root + "logfile.txt"), start_dir_(start_dir),
      pane_buf_([this](const std::string& line) { add_output(line); }),
      runner_([this](const std::string& text) { add_output(text); },
              [this](int result, const std::string& failed) { run_done(result, failed); }) {
  the_window = this;
  start_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
  window_ = new Fl_Window(650, 457);
  window_->iconlabel("ZORVEX V3 Setup");
  // Escape answers message boxes; it does not close the window.
  window_->callback([](Fl_Widget* w, void*) {
    if (Fl::event() != FL_SHORTCUT || Fl::event_key() != FL_Escape) w->hide();
  });
  make_choices();
  make_work_controls();
  window_->end();

  std::vector<std::string> compilers;
  for (const compiler_choice_t& c : compiler_choices()) compilers.push_back(c.compiler.caption);
  fill(list1_, compilers, 0);
  fill(list4_, captions(target_choices()), 0);
  fill(list3_, data_type_names(datatypes), 0);
  front_end_ = front_end;
}

// The group boxes of the left column: each mode shows three of them.
void setup_window_t::make_choices() {
  group1_ = group_box(10, 26, 230, 110, "Compiler");
  list1_ = new key_browser_t(14, 30, 222, 102, 'm', [this] { layout(true); });
  list_of(list1_, "This C++ Compiler will be used by ZORVEX");
  list1_->callback([](Fl_Widget*, void* w) { static_cast<setup_window_t*>(w)->fill_systems(); },
                   this);
  group1_->end();
  group2_ = group_box(10, 158, 230, 56, "Operating System");
  list2_ = list_of(new Fl_Hold_Browser(14, 162, 222, 48), "ZORVEX will create applications for this OS");
  group2_->end();
  group5_ = group_box(10, 26, 230, 110, "Main file");
  edit1_ = new Fl_Output(14, 32, 222, 24);
  memo4_ = new Fl_Box(14, 58, 150, 72, "All called functions and \nscripts are automatically \ncompiled.");
  memo4_->align(FL_ALIGN_INSIDE | FL_ALIGN_TOP_LEFT);
  memo4_->labelsize(12);
  button2_ = new Fl_Button(166, 104, 70, 26, "Select");
  button2_->callback([](Fl_Widget*, void* w) { static_cast<setup_window_t*>(w)->choose_main_file(); },
                     this);
  group5_->end();
  group4_ = group_box(10, 158, 230, 56, "Target");
  list4_ = new key_browser_t(14, 162, 222, 48, 's', [this] { layout(false); });
  list_of(list4_, nullptr);
  group4_->end();
  group3_ = group_box(10, 236, 230, 80, "Data Type");
  list3_ = list_of(new Fl_Hold_Browser(14, 240, 222, 72), "First time? select \"double\"");
  group3_->end();
}

// Banner, buttons, check boxes and the output pane.
void setup_window_t::make_work_controls() {
  std::string banner = version_banner("ZORVEX", 58);
  banner.pop_back();
  memo2_ = new Fl_Box(250, 10, 390, 54);
  memo2_->copy_label(banner.c_str());
  memo2_->box(FL_DOWN_BOX);
  memo2_->color(FL_BACKGROUND2_COLOR);
  memo2_->labelfont(FL_COURIER);
  memo2_->labelsize(10);
  memo2_->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT);
  button1_ = new Fl_Button(250, 72, 150, 28, "Technical Support");
  button1_->callback([](Fl_Widget*, void*) { message_box(support_text()); });
  button4_ = new Fl_Button(490, 72, 150, 28);
  button4_->callback([](Fl_Widget*, void* w) { static_cast<setup_window_t*>(w)->start(); }, this);
  mt_ = new Fl_Check_Button(250, 104, 390, 24, "Parallel (multithreaded) Applications");
  mt_->callback([](Fl_Widget* b, void*) {
    if (static_cast<Fl_Check_Button*>(b)->value()) message_box(parallel_message);
  });
  make_ = new Fl_Check_Button(250, 104, 390, 24, "Create makefile only");
  make_->tooltip("First Time? Leave unchecked.");
  memo3_ = new Fl_Text_Display(250, 132, 390, 315);
  memo3_->buffer(new Fl_Text_Buffer);
  memo3_->textfont(FL_SCREEN);
  memo3_->textsize(12);
}

// The operating systems that the chosen compiler builds for.
void setup_window_t::fill_systems() {
  int compiler = list1_->value() > 0 ? list1_->value() - 1 : 0;
  fill(list2_, captions(system_choices(compiler)), 0);
}

// Start-up: the layout of the mode selects the first item of every list; the
// data type list then selects the type the mode starts with.
void setup_window_t::show() {
  arrange(front_end_);
  list3_->select(data_type_selection(datatypes, front_end_) + 1);
  window_->show();
  if (front_end_) choose_main_file();
}

// A mode switched by a key: the new layout, and the main file in front-end mode.
void setup_window_t::layout(bool front_end) {
  arrange(front_end);
  window_->show();
  if (front_end) choose_main_file();
}

void setup_window_t::arrange(bool front_end) {
  front_end_ = front_end;
  for (Fl_Browser* list : {(Fl_Browser*)list1_, (Fl_Browser*)list2_, (Fl_Browser*)list3_,
                           (Fl_Browser*)list4_})
    if (list->size() > 0) list->select(1);
  fill_systems();
  window_->label(front_end ? "ZORVEX V3" : "ZORVEX and ZorLIB Setup");
  button4_->label(front_end ? "Compile" : "Finish installation");
  for (Fl_Widget* w : {(Fl_Widget*)group1_, (Fl_Widget*)group2_, (Fl_Widget*)mt_})
    front_end ? w->hide() : w->show();
  for (Fl_Widget* w : {(Fl_Widget*)group4_, (Fl_Widget*)group5_, (Fl_Widget*)make_})
    front_end ? w->show() : w->hide();
}

// The chooser gives absolute paths: the directory is all up to the last "/".
static std::string directory_of(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);
}

// The M-file dialog; cancelling it ends the program.
void setup_window_t::choose_main_file() {
  std::string dir = edit1_->value()[0] ? directory_of(edit1_->value()) : start_dir_ + "/";
  // FLTK's chooser lists and completes names relative to the current directory:
  // it works there, and the installation directory is current again afterwards.
  if (chdir(dir.c_str()) != 0) {
    dir = root_;
    if (chdir(dir.c_str()) != 0) std::exit(1);
  }
  Fl_File_Chooser chooser(dir.c_str(), "m files (*.m)", Fl_File_Chooser::SINGLE,
                          "ZORVEX:Select source file");
  chooser.show();
  while (chooser.shown()) Fl::wait();
  if (chdir(root_.c_str()) != 0 || !chooser.value()) std::exit(1);
  std::string file = chooser.value();
  // The default extension: a name typed without one names an M-file.
  if (!fl_filename_ext(file.c_str())[0]) file += ".m";
  edit1_->value(file.c_str());
  edit1_->position(edit1_->size());  // the file's name, at the end, stays in view
}

window_choices_t setup_window_t::choices() const {
  window_choices_t c;
  c.front_end = front_end_;
  c.compiler = list1_->value() - 1;
  c.system = list2_->value() - 1;
  c.target = list4_->value() - 1;
  if (list3_->value() > 0) c.data_type = list3_->text(list3_->value());
  c.parallel = mt_->value();
  c.make_only = make_->value();
  c.main_file = edit1_->value();
  return c;
}

// Output arrives in pieces; the window comes to the front for the first two.
void setup_window_t::add_output(const std::string& text) {
  Fl_Text_Buffer* b = memo3_->buffer();
  b->append(text.c_str());
  memo3_->insert_position(b->length());
  memo3_->show_insert_position();
  if (runner_.busy() && raised_ < 2) {
    raised_++;
    window_->show();
  }
}

[[noreturn]] static void stop_work(const std::string& report) { throw setup_stop{report}; }

// One run of the driver, as the command line would start it; what it prints goes
// to the output pane. A fatal report comes back as false.
bool setup_window_t::call_driver(const std::vector<std::string>& args, std::string& commands,
                                 int& result) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  options_args a{(int)args.size(), argv.data()};
  std::streambuf* console = std::cout.rdbuf(&pane_buf_);
  current_line = 0;
  // Each run adds the configured compiler directories to PATH again.
  setenv("PATH", start_path_.c_str(), 1);
  set_fatal_hook(stop_work);
  bool done = true;
  try {
    result = drive(a, commands, run_library_make);
  } catch (const setup_stop& stop) {
    done = false;
    // A failed make is told by the library build's own message, with the log file.
    if (!library_run_ || library_result_ == 0) warning_box(stop.report);
  }
  set_fatal_hook(fatal_box);
  std::cout.flush();
  std::cout.rdbuf(console);
  return done;
}

void setup_window_t::start() {
  button4_->hide();
  memo3_->buffer()->text("");
  raised_ = 0;
  library_run_ = false;
  window_choices_t c = choices();
  std::string commands;
  int result = 1;
  // The translation works in the main file's directory, the library build in the root.
  std::string dir = front_end_ ? directory_of(c.main_file) : root_;
  if (chdir(dir.c_str()) != 0) {
    warning_box("Could not chdir \"" + dir + "\".");
    button4_->show();
    return;
  }
  bool done = call_driver(driver_arguments(c, program_), commands, result);
  if (!front_end_) {
    if (chdir(root_.c_str()) != 0) std::exit(1);
    finish_library(done);
    return;
  }
  if (!done || result != 0 || commands.empty()) {
    button4_->show();
    return;
  }
  add_output("Compiling...\n");
  try {
    set_fatal_hook(stop_work);
    runner_.start(commands, log_file_);
  } catch (const setup_stop& stop) {
    warning_box(stop.report);
    button4_->show();
  }
  set_fatal_hook(fatal_box);
}

// The library build's make command runs in the worker while the window stays
// live; the build waits for its result, so that only a built library is recorded.
int setup_window_t::run_library_make(const std::string& list, bool) {
  setup_window_t& w = *the_window;
  w.library_run_ = true;
  w.runner_.start(list, w.log_file_);
  while (w.runner_.busy()) Fl::wait();
  return w.library_result_;
}

// The runtime library of the configuration that the setup has just written.
std::string setup_window_t::built_library() const {
  Ini ini;
  std::string ini_path = root_ + "zorvex.ini";
  configure(ini, ini_path.c_str(), root_.c_str(), false, CC_UNKNOWN, OS_UNKNOWN);
  window_choices_t c = choices();
  return library_file(library_name(ini, datatypes.find(c.data_type.c_str())));
}

// A built library ends the setup; after a failed build (or any other failure,
// already shown) the window stays for another try.
void setup_window_t::finish_library(bool done) {
  if (library_run_ && library_result_ == 0 && done) {
    std::string library = built_library();
    if (file_exists((root_ + library).c_str())) {
      message_box(library_built_message(library));
      std::exit(0);
    }
  }
  if (library_run_ && (library_result_ != 0 || done))
    message_box(library_failed_message(built_library(), log_file_));
  button4_->show();
}

void setup_window_t::run_done(int result, const std::string& failed) {
  if (library_run_) {
    library_result_ = result;
    if (result != 0) add_output(command_failure(result, failed) + "\n");
    return;
  }
  if (result != 0) {
    add_output(command_failure(result, failed) + "\nCompilation failed.\n");
    warning_box("Compilation failed.");
  } else {
    add_output("Compilation completed.\n");
    message_box("Compilation completed.");
  }
  button4_->show();
}

static std::string list_state(const char* name, const Fl_Browser* list) {
  std::string s = std::string(name) + ":";
  for (int i = 1; i <= list->size(); i++)
    s += std::string(i > 1 ? " |" : "") + (list->selected(i) ? " *" : " ") + list->text(i);
  return s + "\n";
}

std::string setup_window_t::state() const {
  std::string s = std::string("title: ") + (window_->label() ? window_->label() : "") + "\n";
  s += "size: " + std::to_string(window_->w()) + "x" + std::to_string(window_->h()) + "\n";
  s += std::string("Button4: ") + button4_->label() + (button4_->visible() ? "" : " (hidden)") + "\n";
  if (!front_end_) {
    s += list_state("Compiler", list1_) + list_state("Operating System", list2_);
    s += std::string("MT: ") + (mt_->value() ? "on" : "off") + "\n";
  } else {
    s += std::string("Main file: ") + edit1_->value() + "\n" + list_state("Target", list4_);
    s += std::string("MAKE: ") + (make_->value() ? "on" : "off") + "\n";
  }
  s += list_state("Data Type", list3_);
  s += std::string("Memo2:\n") + memo2_->label() + "\n";
  std::string dialog = shown_dialog();
  for (std::size_t at = 0; (at = dialog.find('\n', at)) != std::string::npos; at += 2)
    dialog.replace(at, 1, "\\n");
  s += "dialog: " + dialog + "\n";
  char* pane = memo3_->buffer()->text();
  s += std::string("Memo3:\n") + pane;
  free(pane);
  return s;
}
