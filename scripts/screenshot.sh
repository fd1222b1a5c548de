#!/usr/bin/env bash
# Starts the program as a new user would (README's run command, fresh HOME) on a virtual
# screen of 1920 x 1200 and photographs the screen. Ends each run with SIGTERM and checks
# the exit code 0.
#   bash scripts/screenshot.sh [--styles] [output folder]      (default: docs/screenshots)
# Without options: German first, then English after the set-up run with "-Lang_EN".
# --styles: the German start screen in "StyleSheet 3" (the default, no style file),
#   "StyleSheet 4" (light) and a free colour with the round design at "Fontsize 3" (each
#   from a "stylecode.ini" written into the new user's folder beforehand), then the
#   interface colour window opened through "Ansicht" > "Styles..." > "StyleSheet free"
#   with the free colour stored (needs xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=languages
if [ "${1:-}" = --styles ]; then
  mode=styles
  shift
fi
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

# shoot <name> [program arguments...]; with $before_shot set, that command runs (on the
# virtual screen) after the wait and before the photograph.
shoot() {
  local name=$1; shift
  # A German desktop: without a stored language the program follows the desktop's.
  env -u QT_QPA_PLATFORM -u NEVKO_USER_DIR -u LC_ALL -u LC_MESSAGES HOME="$home" LANG=de_DE.UTF-8 DISPLAY="$display" \
    bash scripts/run.sh "$@" >"$home/$name.out" 2>&1 &
  local pid=$!
  sleep "$wait_s"
  if [ -n "${before_shot:-}" ]; then
    DISPLAY="$display" bash -c "$before_shot"
  fi
  import -display "$display" -window root "$out/$name.png"
  # The program runs under bash's exec: the pid is the program itself.
  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  echo "screenshot: $out/$name.png (exit code $rc)"
  [ "$rc" -eq 0 ] || { cat "$home/$name.out"; return 1; }
}

# style_file <code> <colour 0xRRGGBB> <round true|false> <font step>: the user's
# "stylecode.ini" as the program writes it; "none" removes it.
style_file() {
  mkdir -p "$home/Nevko"
  if [ "$1" = none ]; then
    rm -f "$home/Nevko/stylecode.ini"
    return
  fi
  printf '[General]\nstylecode=%d\nstylecolor=%d\nstyleborder=%s\nstylefontsize=%d\n' \
    "$1" "$(($2))" "$3" "$4" >"$home/Nevko/stylecode.ini"
}

if [ "$mode" = languages ]; then
  shoot mainwindow_de
  env -u QT_QPA_PLATFORM -u NEVKO_USER_DIR HOME="$home" DISPLAY="$display" bash scripts/run.sh -InitializeAndExit -Lang_EN >/dev/null
  shoot mainwindow_en
  exit 0
fi

# A colour of the colour window's field (dark form, about a fifth down the blue part).
free_colour=0x3f4964
style_file none
shoot style_sheet3
style_file 3 0xbfbfbf false 1
shoot style_sheet4
style_file 99 "$free_colour" true 2
shoot style_free_round_font3
# The colour window: a click on "Ansicht" in the menu bar (its place at "Fontsize 3" in the
# default window layout on this screen), then the keyboard: the first enabled entry
# "Styles...", into its submenu (first entry "StyleSheet free") and run it.
command -v xdotool >/dev/null || { echo "screenshot: xdotool missing, colour window skipped"; exit 0; }
before_shot=${NEVKO_COLOURWINDOW_KEYS:-"xdotool mousemove 620 130 click 1 sleep 1 key Down sleep 0.5 key Right sleep 0.5 key Return sleep 2"}
shoot colour_window
