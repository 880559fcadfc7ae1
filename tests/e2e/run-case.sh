#!/usr/bin/env bash
# Runs one end-to-end case: copies it into a fresh folder, translates and builds it
# with zorvex, runs the program with no standard input and compares what it
# prints (and its exit status) with what Octave printed. A case holding a file
# "translate-error" expects zorvex to stop with that report as its last line; a
# file "switches" holds zorvex switches to give before the main file.
# Usage: run-case.sh ROOT_DIR CASE_DIR
. "$(dirname "$0")/scenarios/common.sh" "$1" "$2"
main=main.m
[ -f main-file ] && main=$(cat main-file)
switches=()
[ -f switches ] && read -r -a switches < switches
name=${main%%.*}

if [ -f translate-error ]; then
  "$root/zorvex" -nologo "$main" > zorvex.out 2>&1 < /dev/null
  status=$?
  [ "$status" -eq 1 ] || { echo "zorvex exit status $status, expected 1"; cat zorvex.out; exit 1; }
  last=$(tail -n 1 zorvex.out)
  [ "$last" = "$(cat translate-error)" ] || { echo "report: $last"; echo "expected: $(cat translate-error)"; exit 1; }
  exit 0
fi

"$root/zorvex" -nologo "${switches[@]}" "$main" > zorvex.out 2>&1 < /dev/null
status=$?
if [ "$status" -ne 0 ] || [ ! -x "./$name" ]; then
  echo "zorvex failed (status $status):"; cat zorvex.out; exit 1
fi
"./$name" > actual.txt 2> actual.err < /dev/null
status=$?
expected_status=0
[ -f expected.status ] && expected_status=$(cat expected.status)
failed=0
if ! cmp -s expected.txt actual.txt; then
  echo "standard output differs from Octave's:"; diff expected.txt actual.txt | head -40; failed=1
fi
if [ "$status" -ne "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"; failed=1
fi
if [ -f expected.err ] && [ "$(head -n 1 actual.err)" != "$(cat expected.err)" ]; then
  echo "standard error: $(head -n 1 actual.err)"; echo "expected:       $(cat expected.err)"; failed=1
fi
exit $failed
