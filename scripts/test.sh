#!/usr/bin/env bash
# Builds Nevko with its tests and runs every test under ctest. Fails when a test fails
# and when no test was found at all.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache: share hits between checkouts in different folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
build_dir=${NEVKO_BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNEVKO_BUILD_BENCH=ON
cmake --build "$build_dir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$jobs" "$@"
