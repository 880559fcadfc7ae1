#!/usr/bin/env bash
# Installs the Debian packages that building and testing zorvex need, when missing.
# The setup window is built on FLTK; its test runs it under Xvfb, drives it with
# xdotool and takes screenshots with ImageMagick's import.
set -euo pipefail
# The runtime calls BLAS and LAPACK through their C headers (cblas.h of libblas-dev,
# lapack.h of liblapacke-dev) and compresses MAT-files with zlib.
need=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev liblapack-dev liblapacke-dev libblas-dev libopenblas0 libfftw3-dev libpcre2-dev
      zlib1g-dev libfltk1.3-dev xvfb xdotool imagemagick)
# Sparse A\b factors with SuiteSparse's UMFPACK and CHOLMOD (libsuitesparse-dev).
need+=(libsuitesparse-dev)
# The makefile test builds through ccache, as a user may (make CXX="ccache g++").
need+=(ccache)
# imread and imwrite read and write PNG files through libpng.
need+=(libpng-dev)
# The host tests: Octave with its mex (octave-dev) loads a MEX file and computes
# the expected values; Free Pascal and GNAT build the DLL's Pascal and Ada clients.
need+=(octave octave-dev fp-compiler gnat)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Figures are drawn by gnuplot: any of its packages will do.
command -v gnuplot > /dev/null || missing+=(gnuplot-nox)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
