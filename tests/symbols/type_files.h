// Test helpers: data type tables written to scratch files and the shipped zorvex.dt.
#pragma once
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "symbols/Datatype.h"

// Writes the lines to a scratch file and returns its path.
inline std::string write_scratch(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + name;
  std::ofstream(path) << text;
  return path;
}

// The shipped table: double 0, float 1, struct 2, func1M 3, function 4, script 5, unknown 6.
inline void load_shipped_types() { datatypes.load(ZV_SOURCE_DIR "/data/zorvex.dt"); }
