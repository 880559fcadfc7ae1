#!/usr/bin/env bash
# -make writes a makefile; make alone then builds a program that prints what Octave printed.
. "$(dirname "$0")/common.sh"
"$root/zorvex" -nologo main.m -make > zorvex.out 2>&1 || fail "zorvex -make failed: $(cat zorvex.out)"
grep -q "Compiling..." zorvex.out && fail "-make must not compile"
[ -f main.mak ] || fail "no main.mak"
[ -e main ] && fail "-make must not build the program"
make -f main.mak > make.out 2>&1 || fail "make failed: $(cat make.out)"
check_output
