#!/usr/bin/env bash
# zorvex -mex writes the glue of scaled.m and the mex line in scaled.rsp; Octave's
# mex builds it into scaled.mex, which Octave calls as it calls the M function:
# the same values, and an error raised inside returns to Octave with its message.
. "$(dirname "$0")/common.sh" "$1" "$2"
mkdir m && cp scaled.m mex_check.m m/
(cd m && octave_run mex_check.m) > expected.txt 2> octave.err || fail "octave failed: $(cat octave.err)"
"$root/zorvex" -nologo -mex scaled.m > zorvex.out 2>&1 < /dev/null || fail "zorvex failed: $(cat zorvex.out)"
line=$(cat scaled.rsp)
[[ "$line" == "mex scaled.cxx g_scaled.cxx "* ]] || fail "mex line: $line"
octave_run --eval "$line" > mex.out 2>&1 || fail "mex failed: $(cat mex.out)"
[ -f scaled.mex ] || fail "no scaled.mex: $(cat mex.out)"
rm scaled.m
octave_run mex_check.m > actual.txt 2> octave.err || fail "octave with the MEX file failed: $(cat octave.err)"
# Octave puts the function's name before a MEX file's error message.
m_error=$(grep '^error: ' expected.txt)
[ "$(grep '^error: ' actual.txt)" = "error: scaled: ${m_error#error: }" ] \
  || fail "error message: $(grep '^error: ' actual.txt), M: $m_error"
diff <(grep -v '^error: ' expected.txt) <(grep -v '^error: ' actual.txt) || fail "MEX values differ from the M function's"
exit 0
