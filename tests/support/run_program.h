// Test support: run a program with given arguments and standard input, capture its output.
#pragma once
#include <string>
#include <vector>

struct program_result {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs args[0] (looked up on PATH when it holds no "/") in directory `cwd` (empty:
// the current one) with `input` as its whole standard input.
program_result run_program(const std::vector<std::string>& args, const std::string& input = "",
                           const std::string& cwd = "");
