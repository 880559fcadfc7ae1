#!/usr/bin/env bash
# zorvex -build, run in a copy of the root directory, rebuilds the runtime
# library with make and the shipped makefile, and records its type number.
set -uo pipefail
root=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
fail() { echo "$*"; exit 1; }
cp -r "$root/zorvex" "$root/zorvex.ini" "$root/zorvex.dt" "$root/zorvex.rsv" "$root/mpath" \
      "$root/src" "$copy/" || fail "root directory incomplete"
cd "$copy" || exit 2
env -u ZORVEX3 -u zorvex3 ./zorvex -build -nologo > build.out 2>&1 || fail "-build failed: $(cat build.out)"
[ -f libzrlib0.a ] || fail "no libzrlib0.a: $(cat build.out)"
symbols=$(nm -C libzrlib0.a)
[[ "$symbols" == *display_named* ]] || fail "library lacks the display"
before=$(grep -c . "$root/zorvex.dt")
after=$(grep -c . zorvex.dt)
[ "$after" -gt "$before" ] || fail "zorvex.dt not extended"
exit 0
