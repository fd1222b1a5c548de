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
# --menus: English and French (after the set-up runs with "-Lang_EN" and "-Lang_FR"), every
#   menu of the menu bar and every submenu opened in turn, one picture each
#   (menu_<menu>_<en|fr>.png), and a tool-bar button's tool tip (needs xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=languages
if [ "${1:-}" = --styles ]; then
  mode=styles
  shift
elif [ "${1:-}" = --menus ]; then
  mode=menus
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

# menus <set-up switch> <suffix>: a fresh user who chose the language with the set-up
# switch; the menus are opened with the mouse (the first title) and the keyboard: Left and
# Right walk the menu bar, Up/Down the entries, Right opens a submenu, Escape closes it.
menus() {
  local switch=$1 suffix=$2
  rm -rf "${home:?}/Nevko"
  env -u QT_QPA_PLATFORM -u NEVKO_USER_DIR HOME="$home" DISPLAY="$display" bash scripts/run.sh -InitializeAndExit "$switch" >/dev/null
  env -u QT_QPA_PLATFORM -u NEVKO_USER_DIR -u LC_ALL -u LC_MESSAGES HOME="$home" LANG=de_DE.UTF-8 DISPLAY="$display" \
    bash scripts/run.sh >"$home/menus_$suffix.out" 2>&1 &
  local pid=$!
  sleep "$wait_s"
  snap() { sleep 2; import -display "$display" -window root "$out/menu_$1_$suffix.png"; echo "screenshot: $out/menu_$1_$suffix.png"; }
  # One key at a time: keys sent in one burst reach the menus out of step.
  key() { local k; for k in "$@"; do DISPLAY="$display" xdotool key "$k"; sleep 0.8; done; }
  # open <name> <keys...>: from a closed menu bar, a click on its first title (its place in
  # the default window layout on this screen; the pointer then leaves the menu bar, where it
  # would pull its menu open again), the keys, the picture, and everything closed again.
  open() {
    local name=$1; shift
    DISPLAY="$display" xdotool mousemove ${NEVKO_MENUBAR_FIRST:-254 129} click 1 sleep 1 mousemove 1900 1190
    sleep 0.5
    [ $# -eq 0 ] || key "$@"
    snap "$name"
    key Escape Escape Escape
    # A click beside the menus closes whatever the keys left open.
    DISPLAY="$display" xdotool mousemove 1900 1190 click 1
    sleep 1
  }
  open file
  open file_projects Up Up Right                   # up from "Beenden" to the projects submenu
  open edit Right
  open view Right Right
  # Right on a chosen entry with a submenu opens the submenu instead of walking on: the
  # menus behind "Ansicht" are reached with Left from the first one (the walk wraps).
  open view_styles Right Right Down Up Right
  open view_fontsize Right Right Down Right
  open extras Left Left Left
  open extras_reset Left Left Left Down Down Down Right
  open addons Left Left
  open information Left
  # A tool-bar button's tool tip (the pointer resting on the second button of the tool bar).
  DISPLAY="$display" xdotool mousemove ${NEVKO_TOOLBAR_BUTTON:-305 163}
  sleep 2
  snap toolbar_tooltip
  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || { cat "$home/menus_$suffix.out"; return 1; }
}

if [ "$mode" = menus ]; then
  command -v xdotool >/dev/null || { echo "screenshot: xdotool missing, menus skipped"; exit 0; }
  menus -Lang_EN en
  menus -Lang_FR fr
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
