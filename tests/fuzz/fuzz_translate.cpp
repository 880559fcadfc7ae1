// libFuzzer entry: one M-file per call through the whole translation. The bytes
// become main.m in an empty work folder and the translator runs as
// "zorvex -nologo -trans -force main.m" does: the walk from the main unit (the
// scan and the full pass of every function of the file), the dispatchers and
// the glue, every C++ text, header and summary written to the folder. Fatal
// reports end the run by an exception; the compile commands are not run.
// ZV_ROOT_DIR is the root directory whose data files the translator reads.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "driver/Isopt.h"
#include "driver/Zorvex2.h"
#include "driver/base/messages.h"

namespace {

struct fatal_report {};

[[noreturn]] void throw_report(const std::string&) { throw fatal_report{}; }

// Questions get "no" and typed words nothing, as at the end of standard input.
char answer_no(const char*) { return 'N'; }
char no_key(const char*) { return 0; }
void no_word(const char*, char* buf, std::size_t size) {
  if (size) buf[0] = 0;
}
void ignore_text(const char*) {}
void ignore_report(const std::string&) {}

int no_commands(const std::string&, bool) { return 0; }

std::filesystem::path work;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* dir = std::getenv("FUZZ_WORK");
  work = dir ? dir : std::filesystem::temp_directory_path() / "zorvex-fuzz-translate";
  std::filesystem::create_directories(work);
  if (chdir(work.c_str()) != 0) std::abort();
  set_fatal_hook(throw_report);
  dialogue_hooks hooks;
  hooks.yes_no = answer_no;
  hooks.key = no_key;
  hooks.word = no_word;
  hooks.info = ignore_text;
  hooks.warning = ignore_report;
  set_dialogue_hooks(hooks);
  std::cout.setstate(std::ios::badbit);  // progress lines and reports are not wanted here
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : std::filesystem::directory_iterator(work))
    std::filesystem::remove_all(entry.path());
  std::ofstream("main.m", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  std::string program = ZV_ROOT_DIR "/zorvex";
  char* argv[] = {program.data(), const_cast<char*>("-nologo"), const_cast<char*>("-trans"),
                  const_cast<char*>("-force"), const_cast<char*>("main.m"), nullptr};
  options_args args{5, argv};
  std::string commands;
  try {
    drive(args, commands, no_commands);
  } catch (const fatal_report&) {
  }
  current_line = 0;
  return 0;
}
