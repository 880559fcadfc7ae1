#!/usr/bin/env bash
# Records what GNU Octave prints for every end-to-end case (or the cases named):
# expected.txt gets standard output; a run that fails also writes expected.status
# (the exit status) and expected.err (the first line of standard error).
# Cases holding a file "translate-error" check the translator itself and are skipped.
# Figures are drawn on gnuplot's "unknown" terminal: Octave without a display
# would otherwise draw them as text on standard output.
set -euo pipefail
cd "$(dirname "$0")/../tests/e2e/cases"
command -v octave-cli > /dev/null || { echo "octave-cli is not installed" >&2; exit 1; }
cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=(*/)
for c in "${cases[@]}"; do
  c=${c%/}
  [ -f "$c/translate-error" ] && continue
  main=main.m
  [ -f "$c/main-file" ] && main=$(cat "$c/main-file")
  status=0
  (cd "$c" && GNUTERM=unknown octave-cli --no-init-file --quiet --no-history --no-window-system "$main" \
      > expected.txt 2> /tmp/zv-record-err.txt < /dev/null) || status=$?
  rm -f "$c/expected.status" "$c/expected.err"
  if [ "$status" -ne 0 ]; then
    echo "$status" > "$c/expected.status"
    head -n 1 /tmp/zv-record-err.txt > "$c/expected.err"
  fi
  echo "$c: status $status"
done
