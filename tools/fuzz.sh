#!/usr/bin/env bash
# Fuzzes the lexer and the statement reader: builds a libFuzzer target with
# clang under AddressSanitizer and UBSan, seeds it with the sample M-files and
# runs it. Usage: tools/fuzz.sh [runs] (default 1000000). Work files go to
# $FUZZ_DIR (default /tmp/zorvex-fuzz); a crash leaves its input there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-1000000}
out=${FUZZ_DIR:-/tmp/zorvex-fuzz}
mkdir -p "$out/corpus"

sources=(
  "$root"/input/Tokens.cpp "$root"/input/Brackets.cpp "$root"/input/Number.cpp
  "$root"/input/Source.cpp "$root"/input/lexer.cpp "$root"/statements/reader.cpp "$root"/statements/syntax.cpp
  "$root"/driver/base/messages.cpp
  "$root"/tests/fuzz/fuzz_reader.cpp "$root"/tests/fuzz/fuzz_target.cpp
)
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -o "$out/fuzz_input" "${sources[@]}"

# The first byte of an input chooses the read mode (see fuzz_reader.h).
for f in "$root"/tests/fuzz/corpus/*.m; do
  for mode in 0 1 2 3; do
    { printf "\\$(printf '%03o' "$mode")"; cat "$f"; } > "$out/corpus/$(basename "$f" .m)-$mode"
  done
done

cd "$out"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ./fuzz_input -runs="$runs" -max_len=4096 -print_final_stats=1 corpus
