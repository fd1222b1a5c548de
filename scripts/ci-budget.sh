#!/usr/bin/env bash
# What CI costs on a two-core machine: runs .ci/run from a fresh clone of the current
# commit (uncommitted changes are not in it), pinned to cores 0 and 1 (taskset; nproc then
# says 2), first with an empty compiler cache and then again, from a second fresh clone,
# with the cache the first run filled. The machine's own compiler cache is left alone:
# both runs use a cache folder of their own. Prints the wall time of each stage of
# .ci/run (install, normal build, normal tests, sanitizer build, sanitizer tests) and the
# ten slowest test processes of each run, with nproc and the load average.
#
#   bash scripts/ci-budget.sh            both runs (cold, then warm)
#   bash scripts/ci-budget.sh --warm     one run with the machine's own warm cache
#   bash scripts/ci-budget.sh --report LOG...
#                                        the figures of logs of earlier runs only
#   bash scripts/ci-budget.sh --dry-run  clones, pins and reports as above, but a
#                                        stand-in of a few seconds replaces .ci/run
#
# Each run's full log is kept as ci-budget-<run>.log in the current folder. Meaningful
# figures need a quiet machine: other work on cores 0 and 1 lengthens every stage.
set -euo pipefail

# Prints the stage times and the ten slowest test processes of one .ci/run log.
report() {
  local log=$1
  echo "-- $(basename "$log")"
  awk '
    /^== stage [a-z-]+ [0-9]+$/ {
      if (name != "") { printf "  %-16s %6d s  (%d min %02d s)\n", name, $4 - start, ($4 - start) / 60, ($4 - start) % 60 }
      if ($3 == "end") { total = $4 - first; done = 1; name = "" } else { name = $3; start = $4 }
      if (first == "") first = $4
    }
    END {
      if (first == "") { print "  no stage stamps in this log"; exit }
      if (!done) print "  (the run stopped in stage " name ")"
      else printf "  %-16s %6d s  (%d min %02d s)\n", "total", total, total / 60, total % 60
    }' "$log"
  echo "  ten slowest test processes:"
  # ctest prints "  n/N Test  #k: <name> ....   Passed   12.34 sec"; the stage that ran
  # it is the last stamp before the line.
  awk '
    /^== stage [a-z-]+ [0-9]+$/ { stage = $3 }
    / Test +#[0-9]+: / && / sec$/ {
      line = $0; sub(/^.* Test +#[0-9]+: /, "", line)
      name = line; sub(/ .*$/, "", name)
      secs = $(NF - 1)
      printf "%10.2f s  %-15s %s\n", secs, stage, name
    }' "$log" | sort -rn | awk 'NR <= 10 { print "  " $0 }'
}

if [ "${1:-}" = --report ]; then
  shift
  [ $# -gt 0 ] || { echo "--report needs one or more logs"; exit 2; }
  for log in "$@"; do report "$log"; done
  exit 0
fi

runs=(cold warm)
machine_cache=0
dry=0
case "${1:-}" in
  "") ;;
  --warm) runs=(warm); machine_cache=1 ;;
  --dry-run) dry=1 ;;
  *) echo "usage: $0 [--warm | --dry-run | --report LOG...]"; exit 2 ;;
esac
# The stand-in of --dry-run: .ci/run's stage stamps and one ctest line per stage.
dry_run='for s in install normal-build normal-tests sanitizer-build sanitizer-tests; do
  echo "== stage $s $(date +%s)"; echo "  1/1 Test  #1: stand_in_$s ....   Passed    0.01 sec"; sleep 1
done; echo "== stage end $(date +%s)"'

source_dir=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$source_dir" rev-parse HEAD)
# The test photos of this checkout: a clone in a temporary folder has none beside it.
testdata=$(sed -n 's/^NEVKO_TESTDATA_DIR:PATH=//p' "$source_dir/build/CMakeCache.txt" 2>/dev/null || true)
[ -n "$testdata" ] && [ -d "$testdata" ] || testdata=$(cd "$source_dir/.." && pwd)/shared/testdata
export NEVKO_TESTDATA_DIR=$testdata

work=$(mktemp -d "${TMPDIR:-/tmp}/nevko-ci-budget.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ "$machine_cache" = 0 ]; then
  # A cache of its own, empty at the first run; large enough for both builds.
  export CCACHE_DIR=$work/ccache CCACHE_MAXSIZE=20G
  mkdir -p "$CCACHE_DIR"
fi

logs=()
for run in "${runs[@]}"; do
  clone=$work/clone-$run
  git clone --quiet --no-checkout "$source_dir" "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  log=$PWD/ci-budget-$run.log
  logs+=("$log")
  echo "ci-budget: $run run of $commit in $clone (log $log)"
  {
    echo "nproc (pinned): $(taskset -c 0,1 nproc)  load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
    if [ "$dry" = 1 ]; then
      command=(bash -c "cd '$clone' && $dry_run")
    else
      command=(bash "$clone/.ci/run")
    fi
    if taskset -c 0,1 "${command[@]}"; then status=0; else status=$?; fi
    echo "== exit status $status; load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
  } > "$log" 2>&1
  rm -rf "$clone"
done

echo "ci-budget: commit $commit, $(nproc) cores on this machine, 2 pinned"
for log in "${logs[@]}"; do
  head -n 1 "$log"
  report "$log"
  grep '^== exit status' "$log" || true
done
