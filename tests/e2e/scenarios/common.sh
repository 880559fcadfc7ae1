# Shared steps of the case runner and the scenario scripts: a fresh folder
# holding a copy of a case, entered, and removed at exit.
# Usage (sourced): . common.sh ROOT_DIR CASE_DIR
set -uo pipefail
root=$1
case_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$case_dir/." "$work/"
cd "$work" || exit 2

fail() { echo "$*"; exit 1; }
# The program's output must still be what Octave printed.
check_output() {
  ./main > actual.txt 2>&1 < /dev/null || fail "program failed: $(cat actual.txt)"
  cmp -s expected.txt actual.txt || { diff expected.txt actual.txt; fail "output differs"; }
}
mtime() { stat -c %Y.%y "$1"; }
# Octave as tools/record-e2e.sh runs it (without --no-history it reports an error
# at exit).
octave_run() { octave-cli --no-init-file --quiet --no-history --no-window-system "$@" < /dev/null; }
