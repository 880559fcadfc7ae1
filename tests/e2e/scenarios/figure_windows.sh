#!/usr/bin/env bash
# With a display (an Xvfb of its own), a program's figure appears in a gnuplot
# window while the program waits in pause, and the window goes at close; a
# second figure's window is there while the program waits in waitforbuttonpress
# and goes when the program ends. The program's standard input, a pipe written
# here, ends each wait.
. "$(dirname "$0")/common.sh" "$1" "$2"
for tool in Xvfb xdotool gnuplot; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2> /dev/null; done; rm -rf "$work"' EXIT

"$root/zorvex" -nologo main.m > zorvex.out 2>&1 || fail "zorvex failed: $(cat zorvex.out)"

# A display of its own: Xvfb picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> display 2> xvfb.log &
pids+=($!)
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
[ -s display ] || fail "Xvfb did not start: $(cat xvfb.log)"
export DISPLAY=:$(head -1 display)

mkfifo keys
./main < keys > out.txt 2>&1 &
pids+=($!)
program=$!
exec 4> keys

# Waits (up to 20 s) until the program has printed the line.
printed() {
  for _ in $(seq 200); do grep -qx "$1" out.txt && return 0; sleep 0.1; done
  fail "the program did not print '$1': $(cat out.txt)"
}
figure_window() { xdotool search --onlyvisible --name "^Figure $1\$" 2> /dev/null; }

printed shown
timeout 20 xdotool search --sync --onlyvisible --name '^Figure 1: Waves$' > /dev/null ||
  fail "no window 'Figure 1: Waves' while the program pauses"
kill -0 "$program" 2> /dev/null || fail "the program did not wait in pause"
printf k >&4
printed closed
for _ in $(seq 100); do [ -z "$(figure_window '1: Waves')" ] && break; sleep 0.1; done
[ -z "$(figure_window '1: Waves')" ] || fail "the window stayed after close"
timeout 20 xdotool search --sync --onlyvisible --name ': Ramp$' > /dev/null ||
  fail "no window for the figure 'Ramp' while the program waits for a key"
kill -0 "$program" 2> /dev/null || fail "the program did not wait in waitforbuttonpress"
printf k >&4
exec 4>&-
printed done
wait "$program" || fail "the program failed: $(cat out.txt)"
for _ in $(seq 100); do [ -z "$(figure_window '.*: Ramp')" ] && break; sleep 0.1; done
[ -z "$(figure_window '.*: Ramp')" ] || fail "the window stayed after the program ended"
exit 0
