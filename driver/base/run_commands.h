// Running the command list: one program after another, never through a shell.
#pragma once
#include <string>
#include <vector>

// Cuts one command line into arguments at blanks; double quotes group blanks
// into an argument and are removed.
std::vector<std::string> split_command(const std::string& command);

// Runs every command of the list (pieces separated by ";" or a line end; empty
// pieces skipped), waiting for each; a failed command does not stop the list.
// Returns 0 when all ran and succeeded, 1 when one failed, -1 when one could not
// be started (the rest are then skipped).
int run_commands(const std::string& list, bool raise_priority);

// Thread priority of the translation: best effort, refusals are ignored.
void set_thread_priority_highest();
void set_thread_priority_lowest();
