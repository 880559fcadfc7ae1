#!/usr/bin/env bash
# zorvex -xmath builds margins.m into an Xmath LNX program against Xmath's
# interface (here xmathlib.h, a stand-in whose entry calls the module with a 2x3
# matrix); the totals it prints, row by row, must be Octave's.
. "$(dirname "$0")/common.sh" "$1" "$2/xmath"
octave_run reference.m > expected.txt 2> octave.err || fail "octave failed: $(cat octave.err)"
"$root/zorvex" -nologo -xmath margins.m > zorvex.out 2>&1 < /dev/null || fail "zorvex failed: $(cat zorvex.out)"
./margins > actual.txt 2>&1 || fail "module failed: $(cat actual.txt)"
cmp -s expected.txt actual.txt || { diff expected.txt actual.txt; fail "the module returns other values than Octave"; }
exit 0
