#!/usr/bin/env bash
# Builds Nevko (optimised) and starts it. Until the main window exists, the program
# to start is the engine's benchmark suite, which exercises the engine on all cores.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache: share hits between checkouts in different folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
build_dir=${NEVKO_BUILD_DIR:-build-release}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNEVKO_BUILD_TESTS=OFF
cmake --build "$build_dir"
if [ -x "$build_dir/app/nevko" ]; then
  exec "$build_dir/app/nevko" "$@"
fi
echo "run: the main window is not built yet; running the engine benchmark suite instead"
exec "$build_dir/bench/nevko_bench" "$@"
