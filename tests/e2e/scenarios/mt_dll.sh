#!/usr/bin/env bash
# zorvex -build:mt, in a copy of the root directory, builds the multithreaded
# runtime library; a DLL built against it keeps each thread's call state apart,
# and two threads of a C program run its function at the same time, each with
# its own matrices, getting every result right.
set -uo pipefail
root=$1
hosts=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
fail() { echo "$*"; exit 1; }
# The translator, its data files, the library sources and the headers of zorlib.h.
cp -r "$root/zorvex" "$root/zorvex.ini" "$root/zorvex.dt" "$root/zorvex.rsv" "$root/mpath" \
      "$root/src" "$root/zorlib.h" "$root/base" "$root/core" "$root/display" "$root/fns" \
      "$root/graphics" "$root/linalg" "$root/matfile" "$copy/" || fail "root directory incomplete"
cd "$copy" || exit 2
env -u ZORVEX3 -u zorvex3 ./zorvex -build:mt -nologo > build.out 2>&1 || fail "-build:mt failed: $(cat build.out)"
[ -f libzrlib0.a ] || fail "no libzrlib0.a: $(cat build.out)"
grep -q '#define _ZORVEX_MT 1' zorlib_mt.h || fail "no zorlib_mt.h"
mkdir dll && cp "$hosts/scaled.m" "$hosts/threads.c" dll/ && cd dll || exit 2
ZORVEX3="$copy/" "$copy/zorvex" -nologo -dll scaled.m > zorvex.out 2>&1 < /dev/null \
  || fail "zorvex failed: $(cat zorvex.out)"
# The runtime's call state is thread-local in the library (the wrapper's own stack
# bound is thread-local in every build, so the section alone does not show it).
tls=$(readelf --dyn-syms -W libscaled.so)
[[ "$tls" =~ TLS[^$'\n']*nargin_val ]] || fail "the library holds no per-thread call state"
gcc -std=c99 -Wall -pthread -o threads threads.c -L. -lscaled -Wl,-rpath=. -lm > cc.out 2>&1 || fail "threads: $(cat cc.out)"
# The threads meet at different points in each run.
for run in 1 2 3 4 5; do
  ./threads > threads.out 2>&1 || fail "threads failed in run $run: $(cat threads.out)"
  [ "$(cat threads.out)" = $'thread 1: 3000 of 3000 calls right\nthread 2: 3000 of 3000 calls right' ] \
    || fail "calls from two threads, run $run: $(cat threads.out)"
done
exit 0
