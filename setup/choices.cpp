// The setup window's lists and the driver arguments of the user's choices.
#include "setup/choices.h"

#include <cstring>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "symbols/Datatype.h"

// GNU C++ is the compiler the shipped configuration and the library's makefile
// (gnu.mak) are written for; it builds programs for this system only.
const std::vector<compiler_choice_t>& compiler_choices() {
  static const std::vector<compiler_choice_t> compilers = {
      {{"GNU C++ (g++)", "gnu"}, {{"Linux (Unix)", "unix"}}},
  };
  return compilers;
}

const std::vector<choice_t>& system_choices(int compiler_index) {
  return compiler_choices().at(compiler_index).systems;
}

// Only the targets that are built and run here: a console program, and the
// program that exchanges its data with MATLAB through files.
const std::vector<choice_t>& target_choices() {
  static const std::vector<choice_t> targets = {
      {"Standalone Application", ""},
      {"MEX - MATLAB 4", "-mexhelp"},
  };
  return targets;
}

std::vector<std::string> data_type_names(datatype_t& types) {
  std::vector<std::string> names;
  for (int i = 0; i < types.struct_type(); i++)
    if (!std::strchr(types.comment(i), '*')) names.push_back(types.type_name(i));
  return names;
}

int data_type_selection(datatype_t& types, bool front_end) {
  std::string wanted = front_end ? types.type_name(types.default_type()) : "double";
  std::vector<std::string> names = data_type_names(types);
  for (std::size_t i = 0; i < names.size(); i++)
    if (names[i] == wanted) return (int)i;
  return 0;
}

std::vector<std::string> driver_arguments(const window_choices_t& c, const std::string& program) {
  std::string data_type = "-dt:" + c.data_type;
  if (c.front_end) {
    // A path too long for the driver's buffers goes whole: the driver reports it.
    std::string file = c.main_file;
    if (file.size() < 512) {
      char name[512];
      NAMESPLI(file.c_str(), nullptr, name);
      file = name;
    }
    return {program, file, target_choices().at(c.target).option, c.make_only ? "-make" : "",
            data_type};
  }
  const compiler_choice_t& compiler = compiler_choices().at(c.compiler);
  return {program, c.parallel ? "-build:mt" : "-build",
          std::string("-compiler:") + compiler.compiler.option,
          std::string("-target:") + compiler.systems.at(c.system).option, data_type};
}

const char* const parallel_message =
    "Parallel execution requires:\n\n1) Re-structuring the program.\n\n2) A multi-processor "
    "machine.\n\nOtherwise, the program will run SLOWER.\n";

std::string library_built_message(const std::string& library) {
  return "Library " + library + " built OK!\n\nYou can now start using ZORVEX";
}

std::string library_failed_message(const std::string& library, const std::string& log_file) {
  return "Failed to build library " + library + ".\n\nPlease contact technical support at\n\n" +
         support_web + "\n\nInclude the file " + log_file;
}
