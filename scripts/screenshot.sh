#!/usr/bin/env bash
# Starts the program as a new user would (README's run command, fresh HOME) on a virtual
# screen of 1920 x 1200 and photographs the screen, German first, then English after the
# set-up run with "-Lang_EN". Ends each run with SIGTERM and checks the exit code 0.
#   bash scripts/screenshot.sh [output folder]      (default: docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
mkdir -p "$out"
wait_s=${NEVKO_SCREENSHOT_WAIT:-15}

build_dir=${NEVKO_BUILD_DIR:-build-release}
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNEVKO_BUILD_TESTS=OFF -DNEVKO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target nevko nevko_settings nevko_images nevko_translations >/dev/null

home=$(mktemp -d)
trap 'rm -rf "$home"; [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
display=:${NEVKO_SCREENSHOT_DISPLAY:-97}
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

shoot() {  # shoot <name> [program arguments...]
  local name=$1; shift
  # A German desktop: without a stored language the program follows the desktop's.
  env -u QT_QPA_PLATFORM -u NEVKO_USER_DIR -u LC_ALL -u LC_MESSAGES HOME="$home" LANG=de_DE.UTF-8 DISPLAY="$display" \
    bash scripts/run.sh "$@" >"$home/$name.out" 2>&1 &
  local pid=$!
  sleep "$wait_s"
  import -display "$display" -window root "$out/$name.png"
  # The program runs under bash's exec: the pid is the program itself.
  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  echo "screenshot: $out/$name.png (exit code $rc)"
  [ "$rc" -eq 0 ] || { cat "$home/$name.out"; return 1; }
}

shoot mainwindow_de
env -u QT_QPA_PLATFORM -u NEVKO_USER_DIR HOME="$home" DISPLAY="$display" bash scripts/run.sh -InitializeAndExit -Lang_EN >/dev/null
shoot mainwindow_en
