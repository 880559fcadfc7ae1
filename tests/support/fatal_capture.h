// Test support: observe a fatal report without ending the test run.
#pragma once
#include <functional>
#include <string>

struct fatal_stop {
  std::string report;  // the report exactly as printed, line end included
};

// Runs `body`, which must end in a fatal report; returns that report.
// Fails the current test when `body` returns normally.
std::string expect_fatal(const std::function<void()>& body);

// The report's message: what follows "error: " (or the "' : " of a quoted line),
// without the line end.
std::string fatal_message(const std::string& report);
