#!/usr/bin/env bash
# Builds the benchmarks (optimised) and runs them. Google Benchmark arguments are passed on:
#   bash scripts/bench.sh --benchmark_filter='TaskPool'
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
build_dir=${NEVKO_BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNEVKO_BUILD_TESTS=OFF -DNEVKO_BUILD_BENCH=ON
cmake --build "$build_dir" --target nevko_bench nevko_bench_app
"$build_dir/bench/nevko_bench" "$@"
# The application layer's benchmarks run under the application object: a program of their own.
if [ -x "$build_dir/bench/nevko_bench_app" ]; then
  "$build_dir/bench/nevko_bench_app" "$@"
fi
