// Test support: a fatal hook that leaves by exception so that tests can inspect reports.
#include "support/fatal_capture.h"

#include <gtest/gtest.h>

#include "driver/base/messages.h"

// Throwing takes control off the fatal path and back to the catch in expect_fatal.
[[noreturn]] static void throw_stop(const std::string& report) { throw fatal_stop{report}; }

// The hook is cleared on both exits, so that fatal reports outside expect_fatal behave as usual
// again.
std::string expect_fatal(const std::function<void()>& body) {
  set_fatal_hook(throw_stop);
  try {
    body();
  } catch (const fatal_stop& stop) {
    set_fatal_hook(nullptr);
    return stop.report;
  }
  set_fatal_hook(nullptr);
  ADD_FAILURE() << "expected a fatal report";
  return "";
}

// A leading "error: " wins: "error: x" gives "x". Otherwise the text after the first "' : " is
// returned, for example "nosuch.m not found." from a quoted report.
std::string fatal_message(const std::string& report) {
  std::string r = report;
  if (!r.empty() && r.back() == '\n') r.pop_back();
  std::size_t quoted = r.find("' : ");
  if (r.rfind("error: ", 0) == 0) return r.substr(7);
  if (quoted != std::string::npos) return r.substr(quoted + 4);
  return r;
}
