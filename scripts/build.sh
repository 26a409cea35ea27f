#!/usr/bin/env bash
# Configures and builds the tree in build/ (ccache keyed relative to the
# checkout, so clean clones share the cache). With CI=true a fresh build
# folder gets line tables only for debug information (VX_DEBUG_INFO=lines):
# CI needs file and line in a backtrace, not a debugger's view of every
# variable, and the full form costs much of the compile and link time.
# It also builds the program's own code at -Og (VX_OPTIMIZE): CI runs the
# tests, not the benchmarks, and -O2 was most of a build from an empty cache.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/vesmor-ccache}"
# A source compiled with a precompiled header (the benchmarks', see
# bench/CMakeLists.txt) is cached only when ccache may take the header's
# macros and time stamps as the header file records them.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  debug_info=full optimize=
  if [ "${CI:-}" = true ]; then debug_info=lines optimize=-Og; fi
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVX_DEBUG_INFO="${VX_DEBUG_INFO:-$debug_info}" -DVX_OPTIMIZE="${VX_OPTIMIZE-$optimize}"
fi
cmake --build "$BUILD_DIR" "$@"
