#!/usr/bin/env bash
# Re-records the expected texts of the display tests with GNU Octave: every
# *_cases.m in tests/runtime/display/fixtures gives the *_cases.out beside it.
# Review the diff before committing.
set -euo pipefail
cd "$(dirname "$0")/../tests/runtime/display/fixtures"
for m in *_cases.m; do
  octave-cli --no-init-file --quiet --no-history --no-window-system "$m" > "${m%.m}.out"
done
