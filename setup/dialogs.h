// The setup program's message boxes, its yes/no questions and the directory
// selection window that answers the compiler setup's directory question.
#pragma once
#include <string>

// Routes the translator's questions, info boxes and warnings to these dialogs.
void install_dialogues();

// Message boxes, all titled "ZORVEX Message": information, and a warning icon.
void message_box(const std::string& text);
void warning_box(const std::string& text);

// The fatal hook outside a run of the driver: the report in a warning box; the
// program ends when the hook returns.
void fatal_box(const std::string& report);

// The directory selection window with the question as its label; the chosen
// directory. Cancel ends the program with exit code 0.
std::string ask_directory(const std::string& question);

// What a dialog now on the screen shows (empty when none is): its title, text
// and buttons, for the window's state file.
const std::string& shown_dialog();
