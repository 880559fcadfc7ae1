// Drives the lexer and the statement reader over one M-file given as bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

enum fuzz_result { FUZZ_TOKENS, FUZZ_FATAL };

// Reads every statement of every function of the file, the way the file
// translation does. The first byte chooses the mode: bit 0 makes the unit a
// function after its first statement (so further function headers split the
// file), bit 1 reads in scan-only mode. Fatal reports end the read by an
// exception and give FUZZ_FATAL; a read that does not advance aborts.
fuzz_result fuzz_read(const std::uint8_t* data, std::size_t size);

// The report of the last read that ended by a fatal report.
const std::string& fuzz_last_report();
