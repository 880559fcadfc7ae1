#!/usr/bin/env bash
# Re-records with GNU Octave the results the linear algebra tests compare with
# (tests/runtime/linalg/fixtures/expected.txt). Review the diff before committing.
set -euo pipefail
cd "$(dirname "$0")/../tests/runtime/linalg/fixtures"
octave-cli --no-init-file --quiet --no-history --no-window-system --eval make_expected 2> /dev/null
