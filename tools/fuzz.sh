#!/usr/bin/env bash
# Fuzzes the translator with libFuzzer, built with clang under AddressSanitizer
# and UBSan. Usage: tools/fuzz.sh [input|translate] [runs] (default: input,
# 1000000 runs).
#   input      the lexer and the statement reader, seeded with tests/fuzz/corpus;
#   translate  the whole translation of one M-file (tests/fuzz/fuzz_translate.cpp),
#              seeded with the M-files of the end-to-end cases.
# Work files go to $FUZZ_DIR (default /tmp/zorvex-fuzz); a crash leaves its
# input there, and the corpus grows in $FUZZ_DIR/corpus-TARGET. Extra arguments
# after the runs go to libFuzzer (for instance -max_total_time=50).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=input
if [ "${1:-}" = input ] || [ "${1:-}" = translate ]; then
  target=$1
  shift
fi
runs=${1:-1000000}
shift || true
out=${FUZZ_DIR:-/tmp/zorvex-fuzz}
corpus=$out/corpus-$target
mkdir -p "$corpus" "$out/obj-$target"
flags=(-std=c++17 -O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined -I"$root")
# The version the messages print, as the build defines it (quoted for the
# response file of the compile commands).
version=$(sed -n 's/^set(ZV_VERSION \(.*\))$/\1/p' "$root/CMakeLists.txt")
flags+=("-DZV_VERSION=\\\"$version\\\"")

if [ "$target" = input ]; then
  sources=(
    "$root"/input/Tokens.cpp "$root"/input/Brackets.cpp "$root"/input/Number.cpp
    "$root"/input/Source.cpp "$root"/input/lexer.cpp "$root"/statements/reader.cpp
    "$root"/statements/eval_text.cpp "$root"/statements/syntax.cpp
    "$root"/driver/base/messages.cpp
    "$root"/tests/fuzz/fuzz_reader.cpp "$root"/tests/fuzz/fuzz_target.cpp
  )
  # The first byte of an input chooses the read mode (see fuzz_reader.h).
  for f in "$root"/tests/fuzz/corpus/*.m; do
    for mode in 0 1 2 3; do
      { printf "\\$(printf '%03o' "$mode")"; cat "$f"; } > "$corpus/$(basename "$f" .m)-$mode"
    done
  done
else
  # Every translator source but the program's entry; data files from data/.
  sources=()
  for dir in driver driver/base symbols config input statements expressions output project lang; do
    for f in "$root/$dir"/*.cpp; do
      [ "$f" != "$root/driver/main.cpp" ] && sources+=("$f")
    done
  done
  sources+=("$root"/tests/fuzz/fuzz_translate.cpp)
  # Quoted for the response file of the compile commands.
  flags+=("-DZV_ROOT_DIR=\\\"$root/data\\\"")
  for f in "$root"/tests/e2e/cases/*/*.m; do
    cp "$f" "$corpus/$(basename "$(dirname "$f")")-$(basename "$f")"
  done
fi

# Objects compile two at a time; each is rebuilt when its source or any
# header is newer.
printf '%s\n' "${flags[@]}" -fsanitize=fuzzer-no-link > "$out/flags-$target"
newest_header=$(ls -t "$root"/*/*.h "$root"/*/*/*.h | head -n 1)
objects=()
for f in "${sources[@]}"; do
  o=$out/obj-$target/$(echo "${f#"$root"/}" | tr / _).o
  objects+=("$o")
  if ! [ "$o" -nt "$f" ] || ! [ "$o" -nt "$newest_header" ]; then printf '%s\0%s\0' "$f" "$o"; fi
done > "$out/stale-$target"
xargs -0 -r -n 2 -P 2 sh -c 'clang++ @"$0" -c "$1" -o "$2"' "$out/flags-$target" < "$out/stale-$target"
clang++ "${flags[@]}" -fsanitize=fuzzer -o "$out/fuzz_$target" "${objects[@]}"

# A translation keeps its tables until the process ends, so libFuzzer's leak
# check after every input would scan the heap each time (half the run's time);
# the translator is a short-lived process, and LeakSanitizer still checks at exit.
leaks=()
[ "$target" = translate ] && leaks=(-detect_leaks=0)
cd "$out"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "./fuzz_$target" -runs="$runs" -max_len=4096 -print_final_stats=1 "${leaks[@]}" "$@" "$corpus"
