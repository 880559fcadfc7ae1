#!/usr/bin/env bash
# Every function that zorvex.rsv reserves for the runtime library compiles and
# links as the translator writes its calls: the longest form the record
# declares (n_in arguments, the arguments from the n_in-th on packed in one
# cell when it takes varargin), used as a value when it has outputs, and with
# 2..n_out outputs through i_o. A name with no definition, or a record whose
# counts promise a form the library lacks, fails the build of the unit.
# Names that [replace] turns into other names are checked under the new name.
# Usage: reserved_link.sh ROOT_DIR (the root directory holding zorvex.rsv,
# zorlib.h and libzrlib0.a)
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The calls that the rule cannot write: markers, macros, and functions that
# take C++ values or variables rather than M values.
special() {
  case $1 in
    cells) echo 'use(cells(0.0)); use(cells(1.0, 2.0));' ;;
    forelem) echo 'forelem(o1, a, 1);' ;;
    mswitch|mcase) echo 'mswitch (a) { beginmswitch mcase (a) { break; } } endmswitch;' ;;
    TM) echo 'use(TM("x"));' ;;
    czeros) echo 'use(czeros(0, 1, 1));' ;;
    whos_line) echo 'whos_line("a", false, 1, 1, "double");' ;;
    save|load|loadif|saveascii|loadascii|savev7|savez|saveasciiz) echo "$1(a, &o1); $1(\"f\", &o1, &o2);" ;;
    clear) echo 'clear(o1, o2); clear(TM("a")); clear(nop_M); clear(nop_M, o1, o2);' ;;
    size) echo 'use(size(a, a)); size(a, i_o, o1, o2); size(a, i_o, o1, o2, o3);' ;;
    # Any number of outputs, and the fields of a struct array: [s.f] = deal(...).
    deal) echo 'use(deal(Cell(CL(a)))); deal((CL(a),a), i_o, o1, o2); deal(Cell(CL(a)), i_o, FL(o1, "f"));' ;;
    # The translator writes feval's dispatcher into each program.
    feval) echo '' ;;
    *) return 1 ;;
  esac
}

# name n_in n_out has_varargin -> the C++ statements of its calls
generic() {
  local name=$1 n_in=$2 n_out=$3 var=$4 args="" k
  for ((k = 1; k <= n_in; k++)); do
    if ((k == n_in && var)); then args+="(CL(a),a)"; else args+="a"; fi
    ((k < n_in)) && args+=","
  done
  if ((n_out == 0)); then echo "$name($args);"; return; fi
  echo "use($name($args));"
  local sep=""
  [ -n "$args" ] && sep=","
  for ((k = 2; k <= n_out; k++)); do
    local outs="" t
    for ((t = 1; t <= k; t++)); do outs+=",o$t"; done
    echo "$name($args${sep}i_o$outs);"
  done
}

replaced=$(awk '/^\[replace\]/{f=1; n=0; next} f && $1 !~ /^%/ && NF {if (n++ % 2 == 0) print $1}' "$root/zorvex.rsv")
{
  echo '#include "zorlib.h"'
  echo 'template <class T> void use(const T&) {}'
  echo 'void all_calls(Mat a, Mat o1, Mat o2, Mat o3, Mat o4, Mat o5, Mat o6, Mat o7, Mat o8, Mat o9) {'
  awk '/^\[reserved functions\]/{f=1; next} /^\[/{f=0} f && $1 !~ /^%/ && NF >= 6 {print $1, $3, $4, $5}' \
      "$root/zorvex.rsv" |
  while read -r name n_in n_out var; do
    grep -qx -- "$name" <<< "$replaced" && continue
    echo "  // $name"
    special "$name" || generic "$name" "$n_in" "$n_out" "$var"
  done
  echo '}'
  echo 'int main() { return 0; }'
} > "$work/calls.cpp"

count=$(grep -c '^  // ' "$work/calls.cpp")
[ "$count" -gt 250 ] || { echo "only $count names read from $root/zorvex.rsv"; exit 1; }
g++ -std=c++17 -Wall -Wno-unused-but-set-variable -I"$root" -o "$work/calls" \
    "$work/calls.cpp" -L"$root" -lzrlib0 -lpcre2-8 -lumfpack -lcholmod -llapack -lblas -lfftw3 -lpng -lz -lm 2> "$work/errors.txt" || {
  grep -E 'error|undefined reference' "$work/errors.txt" | head -40
  exit 1
}
echo "$count reserved functions compile and link"
