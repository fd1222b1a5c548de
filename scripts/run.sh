#!/usr/bin/env bash
# Builds Nevko (optimised) and starts the program. Arguments are passed on to it (paths of
# pictures or a project to open, or the set-up switches "-InitializeAndExit -Lang_EN").
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache: share hits between checkouts in different folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
build_dir=${NEVKO_BUILD_DIR:-build-release}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNEVKO_BUILD_TESTS=OFF -DNEVKO_BUILD_BENCH=OFF
# The system textures are generated once (the target is up to date on later starts).
cmake --build "$build_dir" --target nevko nevko_settings nevko_images nevko_translations textures
exec "$build_dir/app/nevko" "$@"
