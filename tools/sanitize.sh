#!/usr/bin/env bash
# Builds the sanitized root directory build/sanitize (the runtime library and
# the flags of generated programs with AddressSanitizer and UBSan, leak
# checking on) and runs the "sanitize" tests: chosen end-to-end programs, where
# any sanitizer report fails the test. The option stays set in build/: later
# builds keep the sanitized library current (-DZV_SANITIZE_PROGRAMS=OFF drops it).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -DZV_SANITIZE_PROGRAMS=ON > /dev/null
cmake --build build -j"$(nproc)"
cd build
ctest -L sanitize --output-on-failure -j"$(nproc)"
