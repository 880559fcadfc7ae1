#!/usr/bin/env bash
# The setup window under Xvfb, driven with xdotool as a user drives it:
#  - setup mode, in a copy of the root directory: the lists, the support and
#    parallel messages, the .desktop entries, the compiler questions answered in
#    message boxes and the directory window, a library build that fails (the
#    window stays) and one that succeeds with the shipped makefile (over the
#    library's smallest family, to stay quick) and ends the program;
#  - front-end mode: a translation error shown without ending the program,
#    then an M program compiled into a working executable that prints what
#    Octave printed for it (program/expected.txt); the key s switches modes;
#  - front-end mode before any setup: the compiler menu in a window, and
#    "Create makefile only".
# The window writes what it shows to $ZORVEX_SETUP_STATE; the checks read it
# there. Screenshots of both modes are taken with import and must not be blank;
# ZORVEX_UPDATE_SCREENSHOTS=1 copies them into docs/.
# Usage: window_test.sh ROOT SOURCE_DIR
set -uo pipefail
root=$1
src=$2
for tool in Xvfb xdotool import convert; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
state=$work/state
export ZORVEX_SETUP_STATE=$state
export XDG_DATA_HOME=$work/data
fail() {
  echo "FAIL: $*"
  if [ -f "$state" ]; then echo "--- window state:"; cat "$state"; fi
  exit 1
}

# A display of its own: Xvfb picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -1 "$work/display")

# Waits until the state file holds the text.
wait_state() {
  for _ in $(seq $((${2:-30} * 10))); do
    grep -qF -- "$1" "$state" 2> /dev/null && return 0
    sleep 0.1
  done
  fail "waited for: $1"
}
# The id of the visible window whose title is exactly $1.
window_id() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
  [ -n "$id" ] || fail "no window \"$1\""
  echo "$id"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
dialog() { sed -n 's/^dialog: //p' "$state" 2> /dev/null; }
# Waits for a message box other than the one answered last; message boxes open
# under the mouse pointer, so the keys go to them.
next_dialog() {
  for _ in $(seq $((${1:-30} * 10))); do
    d=$(dialog)
    if [ -n "$d" ] && [ "$d" != "${answered:-}" ]; then
      [[ "$d" == "Directory Selection:"* ]] || window_id "ZORVEX Message" > /dev/null
      answered=$d
      return 0
    fi
    sleep 0.1
  done
  fail "no message box after: ${answered:-}"
}
shot() {
  import -window "$1" "$work/$2" || fail "import $2"
  colours=$(convert "$work/$2" -format %k info:)
  [ "$colours" -gt 20 ] || fail "$2 is blank ($colours colours)"
  if [ "${ZORVEX_UPDATE_SCREENSHOTS:-}" = 1 ]; then cp "$work/$2" "$src/docs/$2"; fi
}
size_is_650x457() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$WIDTH" = 650 ] && [ "$HEIGHT" = 457 ] || fail "window is ${WIDTH}x$HEIGHT"
}

# --- setup mode, in a copy of the root directory --------------------------------
copy=$work/root
mkdir -p "$copy"
cp -r "$root/zorvex.ini" "$root/zorvex.rsv" "$root/mpath" "$root/src" "$copy/" || fail "root incomplete"
find "$copy/src/zorlib" -name '*.cpp' ! -path '*/base/*' -delete
# A type whose comment holds "*" before "struct" must not be offered.
sed '2a complex internal type *' "$root/zorvex.dt" > "$copy/zorvex.dt"
ZORVEX3=$copy "$root/setup" > "$work/setup.out" 2>&1 &
setup_pid=$!
pids+=($setup_pid)
win=$(window_id "ZORVEX and ZorLIB Setup")
size_is_650x457 "$win"
wait_state "Button4: Finish installation"$'\n'
grep -qx "Compiler: \*GNU C++ (g++)" "$state" || fail "compiler list"
grep -qx "Operating System: \*Linux (Unix)" "$state" || fail "system list"
grep -qx "Data Type: \*double | float" "$state" || fail "data type list"
grep -qxE "ZORVEX {40}Version 3.00" "$state" || fail "banner"
apps=$XDG_DATA_HOME/applications
grep -qxF "Exec=\"$root/setup\" -zorvex" "$apps/zorvex.desktop" || fail "ZORVEX entry"
grep -qxF "Exec=\"$root/setup\"" "$apps/zorvex-setup.desktop" || fail "ZORVEX Setup entry"
grep -qx "Name=README" "$apps/zorvex-readme.desktop" || fail "README entry"
grep -qx "Name=User's Guide" "$apps/zorvex-guide.desktop" || fail "User's Guide entry"
shot "$win" setup-mode.png

# "Technical Support" tells where support is found.
click "$win" 325 86
next_dialog
[[ "$answered" == "ZORVEX Message: Technical support can be obtained at\n\nWeb: https://"* ]] ||
  fail "support message: $answered"
xdotool key Return

# Checking "Parallel (multithreaded) Applications" explains; unchecking does not.
click "$win" 260 116
next_dialog
[[ "$answered" == "ZORVEX Message: Parallel execution requires:\n\n1) Re-structuring"* ]] ||
  fail "parallel message: $answered"
xdotool key Return
wait_state "MT: on"
wait_state "dialog: "$'\n'
click "$win" 260 116
wait_state "MT: off"
sleep 0.5
[ -z "$(dialog)" ] || fail "unchecking showed: $(dialog)"

# Presses Button4 ("Finish installation" or "Compile") and answers the compiler
# questions: GNU C++ from the menu, BLAS for Linux and no other library, the
# compiler's directory typed into the directory window, no MATLAB. Returns at
# the first message box that is no question (left open), or when Button4 is
# back without one.
run_with_questions() {
  local d
  directory_asked=
  answered=
  click "$win" 565 86
  wait_state "(hidden)"
  while :; do
    d=$(dialog)
    if [ -z "$d" ] || [ "$d" = "$answered" ]; then
      grep -qF "(hidden)" "$state" || break
      sleep 0.1
      continue
    fi
    next_dialog
    case "$answered" in
      "Directory Selection: Compiler directory, such as . Enter 'q' to quit")
        dir=$(window_id "Directory Selection")
        directory_asked=1
        click "$dir" 200 318
        xdotool key Home shift+End BackSpace
        xdotool type --delay 30 /usr
        xdotool key Return
        click "$dir" 255 349 ;;
      "ZORVEX Message: Press first letter of name:  [OK] [Cancel]")
        xdotool type g
        xdotool key Return ;;
      *"Compiler found at /usr/bin/gcc.\nAccept ? [Yes] [No]" | *"Use BLAS library ? [Yes] [No]" | \
        *"On Linux ? [Yes] [No]")
        xdotool key Return ;;
      *" ? [Yes] [No]")
        xdotool key Escape ;;
      *) break ;;
    esac
  done
  [ -n "$directory_asked" ] || fail "the directory window was not shown"
}
# A library source that does not compile: the failure is reported with the log
# file, and the window stays for another try.
rterror=$copy/src/zorlib/base/rterror.cpp
cp "$rterror" "$work/rterror.cpp"
printf '\nthis is not C++\n' >> "$rterror"
run_with_questions
[ "$answered" = "ZORVEX Message: Failed to build library libzrlib0.a.\n\nPlease contact technical support at\n\nhttps://zorvex.example/support\n\nInclude the file $copy/logfile.txt [OK]" ] ||
  fail "failure message: $answered"
xdotool key Return
wait_state "Button4: Finish installation"$'\n'
grep -q "^error: failed: make ZRLIB=0" "$state" || fail "the failed command is not named"
grep -q "rterror.cpp.*error" "$copy/logfile.txt" || fail "log file lacks the compiler's error"
grep -q "^make ZRLIB=0 \"FLAGS= \" -f gnu.mak$" "$state" || fail "make command not shown"
cp "$work/rterror.cpp" "$rterror"
run_with_questions
[ "$answered" = "ZORVEX Message: Library libzrlib0.a built OK!\n\nYou can now start using ZORVEX [OK]" ] ||
  fail "success message: $answered"
xdotool key Return
wait "$setup_pid"
status=$?
[ "$status" = 0 ] || fail "setup ended with $status: $(cat "$work/setup.out")"
[ -f "$copy/libzrlib0.a" ] || fail "no library built"
nm -C "$copy/libzrlib0.a" | grep -q rterror || fail "library lacks its objects"
cmp -s <(sed -n '3,4p;10,14p' "$root/zorvex.ini") <(sed -n '3,4p;10,14p' "$copy/zorvex.ini") ||
  fail "zorvex.ini differs from the shipped one: $(cat "$copy/zorvex.ini")"
grep -qx "PATH=/usr/bin" "$copy/zorvex.ini" || fail "compiler directory not taken"
[ "$(tail -1 "$copy/zorvex.dt")" = 0 ] || fail "built type not recorded"
head -1 "$copy/logfile.txt" | grep -q "^make ZRLIB=0" || fail "log file lacks the make command"

# --- front-end mode ---------------------------------------------------------------
prog=$work/prog
mkdir -p "$prog"
# A main script calling a function file, and a script the translator refuses.
cp "$src/tests/setup/program/"*.m "$prog/"
rm -f "$state"
(cd "$prog" && exec env -u ZORVEX3 -u zorvex3 "$root/setup" -zorvex > "$work/front.out" 2>&1) &
front_pid=$!
pids+=($front_pid)
choose() {
  local chooser
  chooser=$(window_id "ZORVEX:Select source file")
  xdotool mousemove --window "$chooser" 200 200
  sleep 0.3
  xdotool type --delay 50 "$1"
  xdotool key Return
  wait_state "Main file: $prog/$1"
}
choose bad.m
win=$(window_id "ZORVEX V3")
size_is_650x457 "$win"
grep -qx "Target: \*Standalone Application | MEX - MATLAB 4" "$state" || fail "target list"
grep -qx "Data Type: \*double | float" "$state" || fail "data type list"
grep -qx "MAKE: off" "$state" || fail "make check box"

# A translation error is reported in a message box; the window stays.
click "$win" 565 86
answered=
next_dialog
[ "$answered" = "ZORVEX Message: bad.m(1) : error: 'x = 1 +;' : the expression ends with '+'\n [OK]" ] ||
  fail "error box: $answered"
xdotool key Return
wait_state "Button4: Compile"$'\n'
click "$win" 201 117
choose main.m
click "$win" 565 86
next_dialog 300
[ "$answered" = "ZORVEX Message: Compilation completed. [OK]" ] || fail "completion: $answered"
xdotool key Return
wait_state "Button4: Compile"$'\n'
for line in "Translating main.m" "Scanning fibs.m" "Translating fibs.m" "Compiling..." \
  "Compilation completed."; do
  grep -qF "$line" "$state" || fail "output pane lacks: $line"
done
shot "$win" front-end-mode.png
# The key s in the target list switches to setup mode.
click "$win" 100 172
xdotool key s
wait_state "title: ZORVEX and ZorLIB Setup"
wait_state "Compiler: *GNU C++ (g++)"
out=$(cd "$prog" && ./main) || fail "the program failed: $out"
[ "$out" = "$(cat "$src/tests/setup/program/expected.txt")" ] || fail "the program printed: $out"
kill "$front_pid"
wait "$front_pid" 2> /dev/null

# --- the front end before any setup: the compiler menu, and a makefile only --------
rm -f "$copy/zorvex.ini" "$prog/main.mak" "$state"
(cd "$prog" && exec env ZORVEX3="$copy" "$root/setup" -zorvex > "$work/make.out" 2>&1) &
pids+=($!)
choose main.m
win=$(window_id "ZORVEX V3")
click "$win" 260 116
wait_state "MAKE: on"
run_with_questions
[ -z "$(dialog)" ] || fail "message box after the makefile: $(dialog)"
grep -qx "Compiler selection" "$state" || fail "compiler menu not shown"
grep -qx "GNU C++ selected." "$state" || fail "compiler not chosen"
grep -qx "Compiler=GNU C++" "$copy/zorvex.ini" || fail "zorvex.ini not written"
[ -f "$prog/main.mak" ] || fail "no makefile"
! grep -q "Compiling" "$state" || fail "a makefile run compiled"
exit 0
