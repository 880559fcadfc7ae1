#!/usr/bin/env bash
# Installs zorvex into a fresh prefix and uses it as a user would: the man page
# and pkg-config file are in place, the installed zorvex (through PATH and by
# its full path, both links in bin/) builds and runs an M program, and the
# hand-written C++ example compiles against zorlib with pkg-config.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$1
src=$2
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/zorvex bin/setup share/man/man1/zorvex.1 lib/pkgconfig/zorlib.pc \
         lib/zorvex/zorvex.ini lib/zorvex/zorvex.dt lib/zorvex/zorvex.rsv lib/zorvex/mpath \
         lib/zorvex/zorlib.h lib/zorvex/libzrlib0.a lib/zorvex/libzrlib1.a \
         lib/zorvex/src/zorlib/gnu.mak; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
[ -x "$prefix/bin/zorvex" ] || fail "bin/zorvex is not a program"
# The man page lists the switches of the usage text.
grep -q '^\.B \\-trans$' "$prefix/share/man/man1/zorvex.1" || fail "man page without -trans"
grep -q '^\.B \\-\\-version$' "$prefix/share/man/man1/zorvex.1" || fail "man page without --version"
[ "$("$prefix/bin/zorvex" --version)" = "zorvex $(sed -n 's/^Version: //p' "$prefix/lib/pkgconfig/zorlib.pc")" ] ||
  fail "--version and zorlib.pc disagree"

# The build directory must play no part: no root from the environment.
unset ZORVEX3 zorvex3 MPATH mpath
mkdir "$tmp/work" "$tmp/work2"
example=$src/examples/zorlib-cpp
for w in work work2; do
  cp "$here"/prog/main.m "$example"/meanstd.m "$tmp/$w/"
done
(cd "$tmp/work" && PATH="$prefix/bin:$PATH" zorvex -nologo main.m > build.log) ||
  { cat "$tmp/work/build.log"; fail "zorvex through PATH failed"; }
(cd "$tmp/work2" && "$prefix/bin/zorvex" -nologo -v main.m > build.log) ||
  { cat "$tmp/work2/build.log"; fail "zorvex by its full path failed"; }
grep -q "^rootdir    .*/prefix/lib/zorvex/$" "$tmp/work2/build.log" || fail "root directory not lib/zorvex"
for w in work work2; do
  (cd "$tmp/$w" && ./main > out.txt) || fail "$w/main failed"
  diff -u "$here/prog/expected.txt" "$tmp/$w/out.txt" || fail "$w/main printed other text"
done

# Hand-written C++ against the installed zorlib, built with pkg-config.
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
cp "$example"/* "$tmp/work/"
cd "$tmp/work"
PATH="$prefix/bin:$PATH" zorvex -nologo -mat2cpp meanstd.m > trans.log || { cat trans.log; fail "translation of meanstd.m"; }
# shellcheck disable=SC2046
g++ -std=c++17 -o client client.cpp meanstd.cxx $(pkg-config --cflags --libs zorlib) ||
  fail "client does not build with pkg-config"
./client > client.txt || fail "client failed"
diff -u "$example/expected.txt" client.txt || fail "client printed other text"
echo "install test passed"
