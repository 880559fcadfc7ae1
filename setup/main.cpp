// Entry of the setup program: setup mode, or the front end with "-zorvex".
#include <FL/Fl.H>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "driver/Zorvex2.h"
#include "driver/base/messages.h"
#include "setup/desktop.h"
#include "setup/dialogs.h"
#include "setup/window.h"
#include "symbols/Datatype.h"

// With ZORVEX_SETUP_STATE set, the window writes what it shows to that file
// whenever it changes: the test that drives the window reads it there.
static void write_state(void* window) {
  static std::string written;
  std::string state = static_cast<setup_window_t*>(window)->state();
  if (state == written) return;
  written = state;
  std::string path = std::getenv("ZORVEX_SETUP_STATE"), part = path + ".part";
  if (FILE* f = std::fopen(part.c_str(), "w")) {
    std::fputs(state.c_str(), f);
    std::fclose(f);
    std::rename(part.c_str(), path.c_str());
  }
}

// The running program's own path: the driver finds the root directory beside it.
static std::string program_path(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::absolute(argv0).string() : self.string();
}

int main(int argc, char** argv) {
  std::set_new_handler([] { fatal_error("Out of memory"); });
  bool front_end = false;
  for (int k = 1; k < argc; k++) front_end = front_end || std::string(argv[k]) == "-zorvex";
  Fl::lock();  // the worker thread hands its output over with Fl::awake
  install_dialogues();
  set_fatal_hook(fatal_box);
  std::string program = program_path(argv[0]);
  std::string root = std::filesystem::absolute(root_directory(program.c_str())).string();
  if (root.back() != '/') root += '/';
  std::error_code ec;
  std::string start_dir = std::filesystem::current_path(ec).string();
  if (chdir(root.c_str()) != 0) fatal_error("Could not chdir \"%s\".", root.c_str());
  datatypes.load("zorvex.dt");
  setup_window_t window(front_end, program, root, start_dir);
  if (std::getenv("ZORVEX_SETUP_STATE")) Fl::add_check(write_state, &window);
  if (!front_end) {
    std::string failed;
    if (!write_desktop_entries(program, root, failed)) warning_box("could not write " + failed);
  }
  window.show();
  return Fl::run();
}
