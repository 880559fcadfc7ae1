#!/usr/bin/env bash
# -make writes a makefile; make alone then builds a program that prints what Octave
# printed. An edited main M-file is translated again by make, once, and the program
# rebuilt; make clean removes what the build wrote; make -j2 builds it again; and
# the compiler can be replaced on make's command line (ccache).
. "$(dirname "$0")/common.sh"
"$root/zorvex" -nologo main.m -make > zorvex.out 2>&1 || fail "zorvex -make failed: $(cat zorvex.out)"
grep -q "Compiling..." zorvex.out && fail "-make must not compile"
[ -f main.mak ] || fail "no main.mak"
[ -e main ] && fail "-make must not build the program"
make -f main.mak > make.out 2>&1 || fail "make failed: $(cat make.out)"
check_output
make -f main.mak > again.out 2>&1 || fail "second make failed: $(cat again.out)"
grep -q "Nothing to be done" again.out || fail "an unchanged project was built again: $(cat again.out)"

# The edited program prints its second line twice.
sed -i 's/disp(r)/disp(s)/' main.m
sed -n 2p expected.txt > edited.txt
sed -n 2p expected.txt >> edited.txt
make -f main.mak > edit.out 2>&1 || fail "make after the edit failed: $(cat edit.out)"
[ "$(grep -c "zorvex main.m -make" edit.out)" = 1 ] || fail "not translated once: $(cat edit.out)"
grep -q -- "-o main.o main.cxx" edit.out || fail "main.o not compiled again: $(cat edit.out)"
grep -q -- "-o first.o" edit.out && fail "an unchanged unit was compiled again: $(cat edit.out)"
./main > actual.txt 2>&1 < /dev/null || fail "edited program failed: $(cat actual.txt)"
cmp -s edited.txt actual.txt || { diff edited.txt actual.txt; fail "the edit did not reach the program"; }

# An edited body leaves the function's declarations as they were: its callers
# are not compiled again.
printf '%% scaled by the constant of setk\n' >> first.m
make -f main.mak > body.out 2>&1 || fail "make after editing first.m failed: $(cat body.out)"
grep -q -- "-o first.o first.cxx" body.out || fail "first.o not compiled again: $(cat body.out)"
grep -q -- "-o main.o" body.out && fail "a caller of first was compiled again: $(cat body.out)"

# A translation that fails stops make with the translator's report and leaves the
# makefile as it was; once the M-file is right again, make goes on from there.
cp main.m good.m
printf 'x = [1 2\n' >> main.m
cp main.mak main.mak.before
make -f main.mak > broken.out 2>&1 && fail "make went on after an error in main.m: $(cat broken.out)"
grep -qF "error: 'x = [1 2' : '[' is not closed" broken.out || fail "no report of the error: $(cat broken.out)"
cmp -s main.mak main.mak.before || fail "the failed translation changed the makefile"
cp good.m main.m
make -f main.mak > repaired.out 2>&1 || fail "make after the repair failed: $(cat repaired.out)"
./main > actual.txt 2>&1 < /dev/null || fail "repaired program failed: $(cat actual.txt)"
cmp -s edited.txt actual.txt || fail "the repaired program differs"

make -f main.mak clean > clean.out 2>&1 || fail "make clean failed: $(cat clean.out)"
grep -q zorvex clean.out && fail "make clean translated: $(cat clean.out)"
for f in main main.o first.o main.cxx main.h main.r g_main.cxx setk.cxx main.rsp; do
  [ -e "$f" ] && fail "make clean left $f"
done
[ -f main.mak ] && [ -f main.m ] && [ -f setk.m ] || fail "make clean removed a source or the makefile"

# After clean every unit is translated again, by one run, before any compile.
make -j2 -f main.mak > parallel.out 2>&1 || fail "make -j2 failed: $(cat parallel.out)"
[ "$(grep -c "zorvex main.m -make" parallel.out)" = 1 ] || fail "not translated once: $(cat parallel.out)"
./main > actual.txt 2>&1 < /dev/null || fail "program failed: $(cat actual.txt)"
cmp -s edited.txt actual.txt || fail "make -j2 built another program"

# The compiler from the command line: ccache fills its cache with the compiles.
export CCACHE_DIR=$work/ccache
make -f main.mak clean > /dev/null
make -f main.mak CXX="ccache g++" > ccache.out 2>&1 || fail "make with ccache failed: $(cat ccache.out)"
grep -q "^ccache g++ -c " ccache.out || fail "the compiles did not run through ccache: $(cat ccache.out)"
misses=$(ccache --print-stats | awk '$1 == "cache_miss" { print $2 }')
[ "${misses:-0}" -ge 4 ] || fail "ccache saw ${misses:-no} compiles: $(ccache -s)"
./main > actual.txt 2>&1 < /dev/null || fail "program failed: $(cat actual.txt)"
cmp -s edited.txt actual.txt || fail "the ccache build differs"
