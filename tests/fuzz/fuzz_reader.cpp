// Fuzz driver: reads all statements of arbitrary bytes, catching fatal reports.
#include "fuzz_reader.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "driver/base/messages.h"
#include "statements/reader.h"

namespace {

struct fatal_report {};

std::string last_report;

[[noreturn]] void throw_report(const std::string& report) {
  last_report = report;
  throw fatal_report{};
}

// Statements of one function; returns whether another function follows.
bool read_function(std::istream& in, bool function_file, bool scan_only, std::size_t& budget) {
  parser_t p;
  p.function_type_code = 3;
  p.scan_only = scan_only;
  std::ostringstream echo;
  while (!p.lex.end_of_input) {
    if (budget-- == 0) std::abort();  // the reader stopped advancing
    read_statement(p, in, echo);
    if (function_file) p.info.type_code = p.function_type_code;
    echo.str("");
  }
  return p.more_functions;
}

}  // namespace

const std::string& fuzz_last_report() { return last_report; }

fuzz_result fuzz_read(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return FUZZ_TOKENS;
  bool function_file = data[0] & 1, scan_only = data[0] & 2;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::cout.setstate(std::ios::badbit);  // warnings and reports are not wanted here
  set_fatal_hook(throw_report);
  // Far below 1, so that reports name no source line and open no file.
  current_line = -1000000000;
  fuzz_result result = FUZZ_TOKENS;
  std::size_t budget = 4 * size + 100;
  try {
    while (read_function(in, function_file, scan_only, budget)) continue;
  } catch (const fatal_report&) {
    result = FUZZ_FATAL;
  }
  set_fatal_hook(nullptr);
  std::cout.clear();
  current_line = 0;
  return result;
}
