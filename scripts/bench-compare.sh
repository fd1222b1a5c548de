#!/usr/bin/env bash
# Compares the whole merge of two commits, stage by stage:
#   bash scripts/bench-compare.sh BASE [HEAD] [--rounds N] [--sets "0 1 2 3"]
#                                 [--threads all|one|both]
# HEAD defaults to this work tree's HEAD (committed state: commit first what you want
# measured). Each commit is checked out as a git worktree and built optimised in its own
# folder below the cache folder (NEVKO_COMPARE_CACHE, default ~/.cache/nevko-bench-compare;
# ccache shared, `nice`, NEVKO_COMPARE_JOBS parallel jobs, default 4). Both builds compile
# the same merge program, this tree's bench/run/pipeline_run.cpp with fixtures/mergerun.h
# and bench/bench_support.h, against their own layers; a commit whose series does not yet
# record its stage times gets the stage clocks of the commit that added them (STAGE_CLOCKS).
# Then the merge of every set runs in a process of its own, BASE and HEAD interleaved
# (the order alternating per round), for several rounds; the table gives per stage the
# median of each side and the ratio HEAD / BASE. A stage a commit does not record is "—".
# Sets: 0 focus-pcb-depthmap, 1 the same aligned, 2 focus-ring aligned, 3 exposure-room.
set -euo pipefail

usage() {
  sed -n '2,4p' "$0" | sed 's/^# \{0,3\}//' >&2
  exit 2
}

rounds=5
sets="0 1 2 3"
threads=all
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --sets) sets=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -ge 1 ] && [ ${#positional[@]} -le 2 ] || usage
case "$threads" in all|one|both) ;; *) usage ;; esac

root=$(cd "$(dirname "$0")/.." && pwd)
base=$(git -C "$root" rev-parse --verify "${positional[0]}^{commit}")
head=$(git -C "$root" rev-parse --verify "${positional[1]:-HEAD}^{commit}")
cache=${NEVKO_COMPARE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/nevko-bench-compare}
jobs=${NEVKO_COMPARE_JOBS:-4}
# The commit that made the series record its stage times.
STAGE_CLOCKS=f792150

# The shared test photos: as the build finds them (the variable, beside this tree, beside
# the repository this tree belongs to or was cloned from).
testdata=""
common=$(cd "$root" && cd "$(git rev-parse --git-common-dir)/.." && pwd)
origin=$(git -C "$root" config --get remote.origin.url 2>/dev/null | sed 's|^file://||' || true)
for candidate in "${NEVKO_TESTDATA_DIR:-}" "$root/../shared/testdata" "$common/../shared/testdata" \
                 "${origin:+$origin/../shared/testdata}"; do
  if [ -n "$candidate" ] && [ -d "$candidate" ]; then
    testdata=$(cd "$candidate" && pwd)
    break
  fi
done
[ -n "$testdata" ] || { echo "No shared test photos found: set NEVKO_TESTDATA_DIR." >&2; exit 1; }

# The merge program both builds compile, copied from this tree.
harness=$cache/harness
mkdir -p "$harness/fixtures"
cp "$root/bench/run/pipeline_run.cpp" "$root/bench/bench_support.h" "$harness/"
cp "$root/fixtures/mergerun.h" "$harness/fixtures/"
# The program must build against older commits too. The quoted includes of the copied
# bench_support.h look beside it first, so a stand-in for the build-path table (newer than
# some commits) is found for both sides; the merge program reads none of its paths. The
# affinity-mask processor count is newer too: Qt's count also follows the mask.
mkdir -p "$harness/tests/shared"
cat > "$harness/tests/shared/buildpaths.h" <<'STUB'
#pragma once
namespace buildpaths {
inline const char* const kSourceDir = "";
inline const char* const kBuildDir = "";
inline const char* const kProgram = "";
inline const char* const kTexgen = "";
inline const char* const kPipelineRun = "";
inline const char* const kPeersDir = "";
}  // namespace buildpaths
STUB
sed -i 's/nevko::platform::usableProcessorCount()/QThread::idealThreadCount()/g' "$harness/bench_support.h"
cat > "$harness/harness.cmake" <<EOF
add_executable(nevko_compare_run "$harness/pipeline_run.cpp")
target_include_directories(nevko_compare_run BEFORE PRIVATE "$harness")
target_link_libraries(nevko_compare_run PRIVATE nevko_model nevko_engine)
target_compile_definitions(nevko_compare_run PRIVATE NEVKO_TESTDATA_DIR="$testdata")
EOF

# Checks out and builds commit $1; prints the merge program's path.
build_commit() {
  local sha=$1 tree=$cache/src-${1:0:12} build=$cache/build-${1:0:12}
  # One checkout and build per commit at a time: two comparisons started together (say by
  # two developers sharing the cache) would otherwise reset and build the same folders at
  # once and link a half-written library. Held until this subshell ends.
  exec 9> "$build.lock"
  flock 9
  if [ ! -d "$tree" ]; then
    git -C "$root" worktree add --detach -f "$tree" "$sha" >&2
  fi
  git -C "$tree" checkout -q -f --detach "$sha" >&2
  git -C "$tree" reset -q --hard "$sha" >&2
  if ! grep -q 'm_StageTimes' "$tree/model/exposureseries.h"; then
    git -C "$root" show "$STAGE_CLOCKS" -- model/exposureseries.h model/exposureseries_add.cpp \
        model/exposureseries_align.cpp | git -C "$tree" apply >&2 ||
      { echo "${sha:0:12}: the stage clocks of $STAGE_CLOCKS do not apply" >&2; return 1; }
  fi
  echo "include(\"$harness/harness.cmake\")" >> "$tree/bench/CMakeLists.txt"
  echo "Building ${sha:0:12} in $build" >&2
  (
    export CCACHE_BASEDIR=$tree CCACHE_NOHASHDIR=1
    cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNEVKO_BUILD_TESTS=OFF \
      -DNEVKO_BUILD_BENCH=ON -DNEVKO_TESTDATA_DIR="$testdata" > "$build.configure.log" 2>&1 ||
      { cat "$build.configure.log" >&2; exit 1; }
    nice -n 10 cmake --build "$build" -j "$jobs" --target nevko_compare_run \
      > "$build.build.log" 2>&1 || { tail -40 "$build.build.log" >&2; exit 1; }
  ) || { echo "${sha:0:12}: the build failed; no figures from an older program" >&2; return 1; }
  echo "$build/bench/nevko_compare_run"
}

base_run=$(build_commit "$base") || exit 1
head_run=$(build_commit "$head") || exit 1

python3 - "$base_run" "$head_run" "$rounds" "$sets" "$threads" "${base:0:9}" "${head:0:9}" <<'EOF'
import os, statistics, subprocess, sys, tempfile, time

base_run, head_run, rounds, sets, threads, base_name, head_name = sys.argv[1:]
rounds = int(rounds)
sets = [int(s) for s in sets.split()]
modes = {"all": [False], "one": [True], "both": [True, False]}[threads]
names = {0: "focus-pcb-depthmap", 1: "focus-pcb-depthmap aligned", 2: "focus-ring aligned",
         3: "exposure-room"}
# Rows of the table in order: (key, label).
rows = [("load_ms", "load ms"), ("prepare_ms", "prepare ms"), ("align_ms", "align ms"),
        ("optimise_ms", "optimise ms"), ("post_import_ms", "post-import ms"),
        ("fusion_ms", "fusion ms")]
rows += [("fusion_%s_ms" % s, "  fusion %s ms" % s)
         for s in ("setup", "weights", "normalise", "smooth", "fuse", "finish", "depth")]
rows += [("merge_ms", "whole merge ms"), ("write_ms", "write ms"), ("cpu_ms", "processor ms"),
         ("children_cpu_ms", "helpers' processor ms"), ("process_ms", "process ms"),
         ("process_cpu_ms", "process processor ms"), ("peak_mb", "peak MB")]

def run(program, set_, one, out):
    args = [program, str(set_), out] + (["one"] if one else [])
    start = time.perf_counter()
    p = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    output = p.stdout.read()
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    wall = (time.perf_counter() - start) * 1000.0
    if p.returncode != 0:
        sys.exit("%s failed on set %d (exit %d)" % (program, set_, p.returncode))
    values, hashes = {}, ""
    for line in output.splitlines():
        if line.startswith("pipeline-stage "):
            key, value = line[len("pipeline-stage "):].split("=")
            values[key] = float(value)
        elif line.startswith("pipeline-hash "):
            hashes = line[len("pipeline-hash "):]
        elif line.startswith("pipeline-process-peak-mb="):
            values["peak_mb"] = float(line.split("=")[1])
    values["process_ms"] = wall
    values["process_cpu_ms"] = (usage.ru_utime + usage.ru_stime) * 1000.0
    return values, hashes

samples = {}  # (set, one, side) -> list of value dicts
hashes = {}
loads = [os.getloadavg()[0]]
with tempfile.TemporaryDirectory() as tmp:
    for r in range(rounds):
        for set_ in sets:
            for one in modes:
                sides = [("base", base_run), ("head", head_run)]
                if r % 2:
                    sides.reverse()
                for side, program in sides:
                    values, h = run(program, set_, one, os.path.join(tmp, side + ".tiff"))
                    samples.setdefault((set_, one, side), []).append(values)
                    hashes.setdefault((set_, one, side), set()).add(h)
        loads.append(os.getloadavg()[0])
        print("round %d of %d done, load average %.1f" % (r + 1, rounds, loads[-1]),
              file=sys.stderr)

def median(set_, one, side, key):
    values = [v[key] for v in samples[(set_, one, side)] if key in v]
    return statistics.median(values) if values else None

def cell(v):
    return "—" if v is None else ("%.0f" % v if abs(v) >= 10 else "%.1f" % v)

print("bench-compare: BASE %s, HEAD %s; %d rounds interleaved, medians; nproc %d; "
      "load average %.1f to %.1f" % (base_name, head_name, rounds, os.cpu_count(),
                                     min(loads), max(loads)))
for set_ in sets:
    for one in modes:
        print("\n### %s, %s" % (names[set_], "one thread" if one else "all threads"))
        print("| stage | BASE %s | HEAD %s | HEAD / BASE |" % (base_name, head_name))
        print("|---|---:|---:|---:|")
        for key, label in rows:
            b, h = median(set_, one, "base", key), median(set_, one, "head", key)
            ratio = "—" if b is None or h is None or b <= 0 else "%.2f" % (h / b)
            if b is None and h is None:
                continue
            print("| %s | %s | %s | %s |" % (label, cell(b), cell(h), ratio))
        hb, hh = hashes[(set_, one, "base")], hashes[(set_, one, "head")]
        same = hb == hh and len(hb) == 1
        print("results: %s" % ("bit-identical" if same else
                                "differ: BASE %s; HEAD %s" % (" / ".join(sorted(hb)),
                                                              " / ".join(sorted(hh)))))
EOF
