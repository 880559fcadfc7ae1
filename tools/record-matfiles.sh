#!/usr/bin/env bash
# Re-makes the fixtures of the MAT-file tests: files written by GNU Octave with
# Octave's reading of them, Octave's reading of files written by zorlib, and the
# DEFLATE test streams (Python's zlib). Review the diff before committing.
# Usage: tools/record-matfiles.sh [BUILD_DIR]   (test_rt_matfile must be built there)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
fx=tests/runtime/matfile/fixtures
run_octave() {
  (cd "$fx" && octave-cli --no-init-file --quiet --no-history --no-window-system --eval "$1")
}

run_octave make_fixtures
for f in octave_v6 octave_v7 octave_v7_big octave_v4 octave_v6_plain; do
  run_octave "dump_vars('$f.mat')" > "$fx/$f.dump"
done
run_octave "dump_vars('octave_text.txt')" > "$fx/octave_text.dump"
inputs="'2nd_values.txt','_under.txt','noext','load.a.b.txt','load_blank.txt','load_commas.txt'"
inputs+=",'load_empty.txt','load_my-data.txt','load_ragged.txt','load_word.txt','load_missing.txt'"
run_octave "dump_loads({'-ascii'}, $inputs)" > "$fx/load_ascii.dump"
run_octave "dump_loads({}, $inputs)" > "$fx/load_detect.dump"
(cd "$fx" && python3 make_deflate.py)

# The writer test, in record mode, writes zorlib_written.mat; Octave reads it back.
ZL_RECORD_MATFILES=1 "$build/test_rt_matfile" --gtest_filter='MatWrite.KeepsBytesOctaveAccepted' > /dev/null
run_octave "dump_vars('zorlib_written.mat')" > "$fx/zorlib_written.dump"
