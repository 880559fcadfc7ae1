#!/usr/bin/env bash
# zorvex -dll builds scaled.m into the shared library libscaled.so with declaration
# files for the other languages; a C, a Free Pascal and an Ada program each load
# it through their declarations, pass matrices (real and complex) in and read
# matrices out, and must print what Octave computes for the same calls; two
# threads of a C program may call it at the same time.
. "$(dirname "$0")/common.sh" "$1" "$2"
"$root/zorvex" -nologo -dll scaled.m > zorvex.out 2>&1 < /dev/null || fail "zorvex failed: $(cat zorvex.out)"
[ -f libscaled.so ] || fail "no libscaled.so: $(cat zorvex.out)"
for ext in bas pas c pb ads; do [ -f "scaled.$ext" ] || fail "no declaration file scaled.$ext"; done
octave_run reference.m > expected.txt 2> octave.err || fail "octave failed: $(cat octave.err)"

check_client() {
  ./"$1" > "$1.out" 2>&1 || fail "$1 failed: $(cat "$1.out")"
  cmp -s expected.txt "$1.out" || { diff expected.txt "$1.out"; fail "$1 prints other values than Octave"; }
}
gcc -std=c99 -Wall -o c_client client.c -L. -lscaled -Wl,-rpath=. > cc.out 2>&1 || fail "C client: $(cat cc.out)"
check_client c_client
# Two threads of the host call at the same time, each with its own matrices.
gcc -std=c99 -Wall -pthread -o threads threads.c -L. -lscaled -Wl,-rpath=. -lm > cc.out 2>&1 || fail "threads: $(cat cc.out)"
./threads > threads.out 2>&1 || fail "threads failed: $(cat threads.out)"
[ "$(cat threads.out)" = $'thread 1: 3000 of 3000 calls right\nthread 2: 3000 of 3000 calls right' ] \
  || fail "calls from two threads: $(cat threads.out)"
fpc -v0 -Fl. -k-rpath=. -opas_client client.pas > fpc.out 2>&1 || fail "Pascal client: $(cat fpc.out)"
check_client pas_client
gnatmake -q -o ada_client client.adb -largs -L. -lscaled -Wl,-rpath=. > gnat.out 2>&1 || fail "Ada client: $(cat gnat.out)"
check_client ada_client
exit 0
