#!/usr/bin/env bash
# Builds the Debian package with CPack and looks inside: the programs linked in
# /usr/bin, the root directory /usr/lib/zorvex, zorlib.pc, the man page, and the
# packages that building M programs needs among its dependencies.
# Argument: the build directory.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
(cd "$build" && cpack -G DEB -B "$tmp" > "$tmp/cpack.log") || { cat "$tmp/cpack.log"; fail "cpack"; }
deb=$(ls "$tmp"/zorvex_*.deb)
dpkg-deb -x "$deb" "$tmp/root"
for f in usr/bin/zorvex usr/bin/setup usr/lib/zorvex/zorvex usr/lib/zorvex/zorvex.ini \
         usr/lib/zorvex/libzrlib0.a usr/lib/zorvex/zorlib.h usr/lib/pkgconfig/zorlib.pc \
         usr/share/man/man1/zorvex.1; do
  [ -e "$tmp/root/$f" ] || fail "$f not in the package"
done
[ "$(readlink "$tmp/root/usr/bin/zorvex")" = "../lib/zorvex/zorvex" ] || fail "usr/bin/zorvex is no link"
"$tmp/root/usr/bin/zorvex" --version | grep -q "^zorvex $(dpkg-deb -f "$deb" Version)$" ||
  fail "package version differs from zorvex --version"
depends=$(dpkg-deb -f "$deb" Depends)
for p in g++ liblapack-dev liblapacke-dev libfftw3-dev libpcre2-dev libsuitesparse-dev zlib1g-dev libfltk; do
  [[ $depends == *"$p"* ]] || fail "Depends lacks $p: $depends"
done
echo "package test passed"
