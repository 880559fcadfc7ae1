#!/usr/bin/env bash
# Runs one end-to-end case against the sanitized root directory, where the
# runtime library and the generated program are built with AddressSanitizer and
# UBSan. The sanitizers write their reports (leaks included) to files: any
# report fails the case, even when the program printed what Octave printed and
# the case expects a failing exit status.
# Usage: sanitize-case.sh SANITIZED_ROOT CASE_DIR
set -uo pipefail
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan:exitcode=99"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/ubsan:exitcode=99"
"$(dirname "$0")/run-case.sh" "$1" "$2"
status=$?
if [ -n "$(ls -A "$reports")" ]; then
  echo "sanitizer reports:"; cat "$reports"/*; exit 1
fi
exit $status
