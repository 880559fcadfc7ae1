// Running the command list: one program after another, never through a shell.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Cuts one command line into arguments at blanks; double quotes group blanks
// into an argument and are removed.
std::vector<std::string> split_command(const std::string& command);

// Runs the commands of the list (pieces separated by ";" or a line end; empty
// pieces skipped) one after another, waiting for each. The first command that
// fails ends the list: a failed compile leaves no object to link. Returns 0 when
// all ran and succeeded, 1 when one failed, -1 when one could not be started;
// then `failed`, when given, receives that command.
int run_commands(const std::string& list, bool raise_priority, std::string* failed);
int run_commands(const std::string& list, bool raise_priority);

// The line that names a command list's failure: "error: failed: <command>", or
// "error: could not start: <command>" for the result -1.
std::string command_failure(int result, const std::string& command);

// Receives the text of a run whose output is captured: each command line followed
// by an empty line as it starts, then what its program writes to standard output
// and standard error, in pieces as they come.
using output_sink = std::function<void(const std::string& text)>;
// As above, with the programs' output handed to `sink` instead of inherited.
int run_commands(const std::string& list, bool raise_priority, std::string* failed,
                 const output_sink& sink);

// Thread priority of the translation: best effort, refusals are ignored.
void set_thread_priority_highest();
void set_thread_priority_lowest();
