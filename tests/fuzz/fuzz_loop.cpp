// Fuzz loop: sample M-files, their truncations and mutations, and random bytes
// through the lexer and the statement reader, with a fixed seed.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_reader.h"

namespace {

// Sample files from the corpus folder. Each one is fed whole, in every truncation, and as the base
// for random mutations.
const char* const samples[] = {"matrices.m", "control.m", "crlf_ff.m"};

// Binary mode keeps CR/LF and form-feed bytes as they are. If the file cannot be read, the result
// is empty, and main reports that as a missing sample.
std::string read_sample(const char* name) {
  std::ifstream f(std::string(ZV_SOURCE_DIR) + "/tests/fuzz/corpus/" + name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Characters that M code is made of, so that random text reaches deep rules.
const std::string alphabet = "abeijnd0123456789.,;:'\"()[]{}=+-*/\\^~!<>&|%# \t\n\r_e.";

// inputs counts every run, tokens counts the runs that read to the end, and fatal tallies the
// other runs by message.
struct counts {
  long inputs = 0, tokens = 0;
  std::map<std::string, long> fatal;  // by message
};

// The message of a report, without the quoted source line.
std::string message_of(std::string report) {
  // Drops everything up to the last "' : ", which ends a quoted source line, or else a leading
  // "error: ". Trailing newlines are cut too, so equal messages share one key.
  std::size_t at = report.rfind("' : ");
  if (at != std::string::npos) report.erase(0, at + 4);
  else if (report.rfind("error: ", 0) == 0) report.erase(0, 7);
  while (!report.empty() && report.back() == '\n') report.pop_back();
  return report;
}

void run(counts& n, std::uint8_t mode, const std::string& text) {
  // The first byte is the mode that fuzz_read decodes (bit 0 function file, bit 1 scan only).
  // Modes 0 to 3 cover all four combinations.
  std::string input = char(mode) + text;
  fuzz_result r = fuzz_read(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  n.inputs++;
  if (r == FUZZ_FATAL) n.fatal[message_of(fuzz_last_report())]++;
  else n.tokens++;
}

// Reports that bad M input may cause; any other one is a fault of the reader.
bool expected_report(const std::string& message) {
  // Matched as substrings, because these messages can carry token text around the fixed part.
  static const char* const syntax[] = {
      "is not closed",           "has no opening bracket",
      "does not close",          "a statement cannot begin with",
      "the expression ends with", "nothing follows '='",
      "not supported",           "unterminated character string constant",
      "invalid character",       "block comment not closed",
      "has no operand",          "stand side by side",
      "an argument is missing"};
  for (const char* part : syntax)
    if (message.find(part) != std::string::npos) return true;
  // Limit reports are matched whole, since their wording never varies.
  return message == "brackets_t::feed: more than 39 brackets open" ||
         message == "number_t::scan: numeric literal longer than 49 characters" ||
         message == "parser_t: nested<0" || message == "tokens_t::ins: too many tokens";
}

std::string mutate(std::string s, std::mt19937& rng) {
  // Makes one to eight edits. Each edit replaces a character, inserts one, or erases one to four.
  // The new character comes from the alphabet three times in four, otherwise it is any byte.
  int edits = 1 + rng() % 8;
  // Stops early once erasing has emptied the string, because rng() % 0 would be undefined.
  for (int e = 0; e < edits && !s.empty(); e++) {
    std::size_t at = rng() % s.size();
    char c = rng() % 4 ? alphabet[rng() % alphabet.size()] : char(rng() % 256);
    switch (rng() % 3) {
      case 0: s[at] = c; break;
      case 1: s.insert(s.begin() + at, c); break;
      default: s.erase(at, 1 + rng() % 4);
    }
  }
  return s;
}

std::string random_text(std::mt19937& rng) {
  // The length is 0 to 199 characters, picked with the same one-in-eight chance of a raw byte.
  std::string s(rng() % 200, ' ');
  for (char& c : s) c = rng() % 8 ? alphabet[rng() % alphabet.size()] : char(rng() % 256);
  return s;
}

}  // namespace

int main() {
  // A fixed seed makes every run repeat the same inputs, so a failure can be reproduced.
  std::mt19937 rng(20261213);
  counts n;
  std::vector<std::string> files;
  for (const char* name : samples) files.push_back(read_sample(name));
  for (const std::string& f : files) {
    if (f.empty()) return std::fprintf(stderr, "missing sample file\n"), 1;
    // Every prefix, from empty up to the whole file, is run in all four modes.
    for (std::size_t cut = 0; cut <= f.size(); cut++)
      for (std::uint8_t mode = 0; mode < 4; mode++) run(n, mode, f.substr(0, cut));
  }
  for (int i = 0; i < 8000; i++) run(n, rng() % 4, mutate(files[rng() % files.size()], rng));
  for (int i = 0; i < 8000; i++) run(n, rng() % 4, random_text(rng));
  // A depth of 39 open brackets is allowed, and the 40th triggers the nesting report. The 60
  // digits exceed the 49-character literal limit. Both reports must appear in the tally.
  for (int depth : {39, 40}) run(n, 0, "x = " + std::string(depth, '[') + "\n");
  run(n, 0, "x = " + std::string(60, '9') + "\n");
  std::printf("%ld inputs, %ld read to the end\n", n.inputs, n.tokens);
  // The run fails if nothing read to the end or if any tallied message falls outside
  // expected_report.
  bool ok = n.tokens > 0;
  for (auto& [message, count] : n.fatal) {
    std::printf("%6ld %s\n", count, message.c_str());
    ok = ok && expected_report(message);
  }
  return ok ? 0 : 1;
}
