// What the setup window offers in its lists, and the driver's argument vector
// that the user's choices give; kept apart from the widgets so that it can be
// tested without a display.
#pragma once
#include <string>
#include <vector>

class datatype_t;

// A list item and the switch value it stands for.
struct choice_t {
  const char* caption;
  const char* option;
};

// The compilers this platform offers and, for each, the operating systems it
// builds for (the list that follows the compiler choice).
struct compiler_choice_t {
  choice_t compiler;
  std::vector<choice_t> systems;
};
const std::vector<compiler_choice_t>& compiler_choices();
const std::vector<choice_t>& system_choices(int compiler_index);
// The front end's targets; the option is the driver switch, empty for a program.
const std::vector<choice_t>& target_choices();

// The "Data Type" list: the table's types before "struct" whose comment holds no "*".
std::vector<std::string> data_type_names(datatype_t& types);
// The entry to select: the table's default type in front-end mode, "double" in
// setup mode; 0 when it is not listed.
int data_type_selection(datatype_t& types, bool front_end);

// The state of the controls when the start button is pressed.
struct window_choices_t {
  bool front_end = false;
  int compiler = 0, system = 0, target = 0;  // list indices
  std::string data_type;                      // the selected "Data Type" item
  bool parallel = false;                      // "Parallel (multithreaded) Applications"
  bool make_only = false;                     // "Create makefile only"
  std::string main_file;                      // the chosen M-file's path
};

// The five arguments of the driver call, exactly as a command line would give
// them (unused places hold empty arguments):
//   front end: program, main file name, target option, make option, "-dt:" type;
//   setup:     program, "-build" or "-build:mt", "-compiler:" value, "-target:" value,
//              "-dt:" type.
std::vector<std::string> driver_arguments(const window_choices_t& c, const std::string& program);

// Texts of the window.
extern const char* const parallel_message;
std::string library_built_message(const std::string& library);
std::string library_failed_message(const std::string& library, const std::string& log_file);
