#!/usr/bin/env bash
# A second run translates and compiles nothing and relinks; an edited M-file is
# the only unit translated and compiled again; the program stays right.
. "$(dirname "$0")/common.sh"
"$root/zorvex" -nologo main.m > first.out 2>&1 || fail "first run failed: $(cat first.out)"
check_output
main_o=$(mtime main.o)
twice_o=$(mtime twice.o)
"$root/zorvex" -nologo main.m > second.out 2>&1 || fail "second run failed"
grep -q "Translating" second.out && fail "second run translated: $(cat second.out)"
grep -q "Skipping main.m" second.out || fail "main.m not skipped: $(cat second.out)"
grep -q "Skipping twice.m" second.out || fail "twice.m not skipped: $(cat second.out)"
[ "$(mtime main.o)" = "$main_o" ] && [ "$(mtime twice.o)" = "$twice_o" ] || fail "objects recompiled"
check_output
printf '%% edited\n' >> twice.m
touch -d '+2 seconds' twice.m
"$root/zorvex" -nologo main.m > third.out 2>&1 || fail "third run failed"
grep -q "Translating twice.m" third.out || fail "twice.m not translated: $(cat third.out)"
grep -q "Translating main.m" third.out && fail "main.m translated again"
[ "$(mtime main.o)" = "$main_o" ] || fail "main.o recompiled"
[ "$(mtime twice.o)" = "$twice_o" ] && fail "twice.o not recompiled"
check_output
