#!/usr/bin/env bash
# Times each workload as a compiled M program, under Octave and as hand-written C++,
# and prints the best of a few runs of each with the ratios.
# Usage: run.sh [ROOT_DIR]   (ROOT_DIR: the build directory holding zorvex; default
# ../../build from this folder). RUNS (default 5) sets the number of runs of the
# compiled and C++ programs, OCTAVE_RUNS (default 3) that of Octave; WORKLOADS
# (default: all of them) names the workloads to run, separated by blanks.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "${1:-$here/../../build}" && pwd) || exit 2
runs=${RUNS:-5}
octave_runs=${OCTAVE_RUNS:-3}
workloads=${WORKLOADS:-"loop loop_scalar loop_field fib fib_scalar call call_anon product solve sparse_solve elementwise grow quicksort"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -x "$root/zorvex" ] || { echo "no zorvex in $root"; exit 2; }
have_octave=0
command -v octave-cli > /dev/null && have_octave=1

# best_of N DIR PROGRAM...: runs the program in DIR N times; prints "TIME CHECKSUM"
# with the smallest time printed, or "fail" when a run fails or prints no time.
best_of() {
  local n=$1 dir=$2; shift 2
  local best="" sum="" out t
  for ((r = 0; r < n; r++)); do
    out=$(cd "$dir" && "$@" 2> /dev/null < /dev/null) || { echo fail; return; }
    t=$(awk '$1 == "time" { print $2 }' <<< "$out")
    sum=$(awk '$1 == "checksum" { print $2 }' <<< "$out")
    [ -n "$t" ] || { echo fail; return; }
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  echo "$best $sum"
}

# The C++ equivalent of a workload: its own main.cpp, or that of the workload it
# varies (loop_scalar and loop_field vary loop, call_anon varies call).
cpp_source() {
  local w=$1
  [ -f "$here/$w/main.cpp" ] && { echo "$here/$w/main.cpp"; return; }
  echo "$here/${w%_*}/main.cpp"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.1f", a / b }'; }

rows=()
notes=()
for w in $workloads; do
  mkdir -p "$work/$w/zv" "$work/$w/oct" "$work/$w/cpp"
  cp "$here/$w"/*.m "$work/$w/zv/"
  cp "$here/$w"/*.m "$work/$w/oct/"
  echo "building $w" >&2
  compiled=fail
  (cd "$work/$w/zv" && "$root/zorvex" -nologo main.m > zorvex.out 2>&1 < /dev/null)
  status=$?
  if [ "$status" -eq 0 ] && [ -x "$work/$w/zv/main" ]; then
    compiled=$(best_of "$runs" "$work/$w/zv" ./main)
  else
    notes+=("$w: zorvex (exit status $status) did not build the program; first errors:")
    notes+=("$(grep -m 3 -E 'error|Error' "$work/$w/zv/zorvex.out")")
  fi
  cpp=fail
  if g++ -O2 -std=c++17 -o "$work/$w/cpp/main" "$(cpp_source "$w")" -llapack -lblas; then
    cpp=$(best_of "$runs" "$work/$w/cpp" ./main)
  fi
  octave="- -"
  if [ "$have_octave" = 1 ]; then
    echo "running $w under Octave" >&2
    octave=$(best_of "$octave_runs" "$work/$w/oct" octave-cli --no-init-file --quiet --no-history \
      --no-window-system main.m)
  fi
  rows+=("$w $compiled|$octave|$cpp")
done

[ "$have_octave" = 1 ] || echo "octave-cli not found: the Octave column is left empty"
printf '%-12s %10s %10s %10s %15s %13s  %s\n' workload compiled Octave C++ \
  Octave/compiled compiled/C++ checksums
for row in "${rows[@]}"; do
  w=${row%% *}; rest=${row#* }
  IFS='|' read -r c o p <<< "$rest"
  read -r ct cs <<< "$c"; read -r ot os <<< "$o"; read -r pt ps <<< "$p"
  [ "$ct" = fail ] && { ct=-; cs=; }
  [ "$pt" = fail ] && { pt=-; ps=; }
  [ "$ot" = fail ] && { ot=-; os=-; }
  check=agree
  [ -z "$cs" ] && check="compiled failed"
  [ -n "$cs" ] && [ "$cs" != "$ps" ] && check="DIFFER: compiled $cs, C++ $ps"
  [ -n "$cs" ] && [ "$os" != - ] && [ "$cs" != "$os" ] && check="DIFFER: compiled $cs, Octave $os"
  printf '%-12s %10s %10s %10s %15s %13s  %s\n' "$w" "$ct" "$ot" "$pt" \
    "$(ratio "$ot" "$ct")" "$(ratio "$ct" "$pt")" "$check"
done
for n in "${notes[@]}"; do echo "$n"; done
exit 0
