// libFuzzer entry: one M-file per call through the lexer and the statement reader.
#include "fuzz_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_read(data, size);
  return 0;
}
