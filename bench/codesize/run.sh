#!/usr/bin/env bash
# Times zorvex's build (translation and g++) of generated programs against the
# length of a matrix literal, the depth of nested if blocks and the length of
# one function, and prints the size of the generated C++ beside each time.
# Usage: run.sh [ROOT_DIR]   (ROOT_DIR: the build directory holding zorvex; default
# ../../build from this folder). LITERALS, DEPTHS and LENGTHS (lines of one
# function) override the sizes measured;
# a build that takes longer than LIMIT seconds (default 300) is stopped ("stopped").
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "${1:-$here/../../build}" && pwd) || exit 2
[ -x "$root/zorvex" ] || { echo "no zorvex in $root"; exit 2; }
literals=${LITERALS:-100 300 500 1000 5000}
depths=${DEPTHS:-10 100 1000 10000}
lengths=${LENGTHS:-500 1000 2000}
limit=${LIMIT:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# literal N: a function that sums a row literal of N numbers.
literal() {
  local n=$1 k
  {
    printf 'function main\nv = ['
    for ((k = 1; k <= n; k++)); do printf '%d.5 ' "$k"; done
    printf '];\nfprintf(%s, sum(v));\n' "'%g\n'"
  } > main.m
}

# nested N: N if blocks, each inside the one before, around one assignment.
nested() {
  local n=$1 k
  {
    printf 'function main\nx = 1;\n'
    for ((k = 1; k <= n; k++)); do printf 'if x > 0\n'; done
    printf 'x = 2;\n'
    for ((k = 1; k <= n; k++)); do printf 'end\n'; done
    printf 'disp(x)\n'
  } > main.m
}

# lines N: one function of about N lines of everyday statements.
lines() {
  local n=$1 k=2 form=0
  {
    printf 'function main\nx = 1; y = 2; z = 0; v = zeros(1, 10);\n'
    while ((k < n)); do
      form=$((form + 1))
      case $((form % 5)) in
        0) printf 'y = x * %d + y / 3;\n' "$k"; k=$((k + 1)) ;;
        1) printf 'if y > %d\n  z = z + 1;\nend\n' "$k"; k=$((k + 3)) ;;
        2) printf 'v(%d) = y - z;\n' $((k % 10 + 1)); k=$((k + 1)) ;;
        3) printf 'for k = 1:3\n  x = x + k;\nend\n'; k=$((k + 3)) ;;
        4) printf 'z = max(z, x);\nfprintf(%s, z);\n' "'%d\\n'"; k=$((k + 2)) ;;
      esac
    done
    printf 'disp(z)\n'
  } > main.m
}

# measure KIND N: builds the program, prints seconds, C++ bytes and what it printed.
measure() {
  local kind=$1 n=$2 dir="$work/$1-$2" start end status out
  mkdir -p "$dir" && cd "$dir" || return
  "$kind" "$n"
  start=$(date +%s.%N)
  timeout "$limit" "$root/zorvex" -nologo main.m > zorvex.out 2>&1 < /dev/null
  status=$?
  end=$(date +%s.%N)
  out=fail
  [ "$status" -eq 124 ] && out=stopped
  [ "$status" -eq 0 ] && [ -x ./main ] && out=$(./main 2>&1 | head -n 1)
  printf '%-8s %6s %9.2f %12s  %s\n' "$kind" "$n" "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" \
    "$(stat -c %s main.cxx 2> /dev/null || echo -)" "$out"
  cd "$work" || return
}

printf '%-8s %6s %9s %12s  %s\n' program size seconds 'C++ bytes' 'program printed'
for n in $literals; do measure literal "$n"; done
for n in $depths; do measure nested "$n"; done
for n in $lengths; do measure lines "$n"; done
exit 0
