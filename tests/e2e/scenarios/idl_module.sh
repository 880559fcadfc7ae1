#!/usr/bin/env bash
# zorvex -idl builds movavg3.m into the module movavg3.so against IDL's module
# interface (here export.h, the part of it the glue uses); a host that stands in
# for IDL loads it with dlopen, calls it with an array and gets Octave's values
# back, and a call with the wrong argument count comes back as IDL's message.
. "$(dirname "$0")/common.sh" "$1" "$2/idl"
octave_run reference.m > expected.txt 2> octave.err || fail "octave failed: $(cat octave.err)"
"$root/zorvex" -nologo -idl movavg3.m > zorvex.out 2>&1 < /dev/null || fail "zorvex failed: $(cat zorvex.out)"
[ -f movavg3.so ] || fail "no movavg3.so: $(cat zorvex.out)"
grep -q "^// Linkimage, 'movavg3', 'movavg3.so', 1, 'movavg3'" g_movavg.cxx || fail "no Linkimage line"
gcc -std=c99 -Wall -rdynamic -o idl_host idl_host.c -ldl > cc.out 2>&1 || fail "host: $(cat cc.out)"
./idl_host > actual.txt 2>&1 || fail "host failed: $(cat actual.txt)"
diff expected.txt <(head -n 2 actual.txt) || fail "the module returns other values than Octave"
[ "$(tail -n 1 actual.txt)" = "error: 1 input argument(s) expected." ] || fail "no IDL error: $(cat actual.txt)"
exit 0
