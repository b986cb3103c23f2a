#!/usr/bin/env bash
# real_window.sh GAME: plays the real program in a window under Xvfb, with real mouse events, from an empty data folder
# to the first level. Points are canvas pixels; the window shows them at half size.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  tail -n 20 "$work/log"
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  local deadline=$((SECONDS + 90))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "$1"
    [[ -z ${player:-} ]] || kill -0 "$player" 2>/dev/null || fail "the game ended before $1"
    sleep 0.2
  done
}

entered() { grep -q "Entering $1\$" "$work/log"; }
point_at() { xdotool mousemove $(($1 / 2)) $(($2 / 2)); }
tap() { point_at "$1" "$2" && xdotool click 1; }
# Tapping again is harmless, and a busy machine may not have shown the control yet.
tap_into() { entered "$1" || { "${@:2}" && sleep 0.5 && entered "$1"; }; }

# The red channel of a point, from the screen's file: a header, a colour map, then 4 bytes a pixel.
red_at() {
  local screen=$work/Xvfb_screen0
  od -An -tu1 -N1 -j $(($(stat -c %s "$screen") - 360 * 640 * 4 + ($2 / 2 * 360 + $1 / 2) * 4 + 2)) "$screen"
}
# Both wings are pale, and space is dark.
ship_at() { (($(red_at $(($1 - 32)) 1066) > 120 && $(red_at $(($1 + 32)) 1066) > 120)); }
no_ship_at() { ! ship_at "$1"; }

drag_ship() {
  eventually "the ship appears" ship_at 360
  point_at 360 800
  xdotool mousedown 1 sleep 0.3
  point_at 160 800
  xdotool sleep 0.3 mouseup 1
  eventually "the ship follows the mouse" ship_at 160
  eventually "the ship leaves its place" no_ship_at 360
}

if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/blind" 2>"$work/log"; then fail "it started without a display"; fi
[[ $(wc -l <"$work/log") == 1 ]] || fail "a missing display takes more than one line"

Xvfb -displayfd 3 -screen 0 360x640x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
eventually "Xvfb starts" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
VOIDLARK_LOG=all SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/data" 2>"$work/log" &
player=$!

eventually "the tutorial opens" entered tutorialLevel
xdotool search --name '^Voidlark$' windowsize 360 640 windowmove 0 0 windowfocus
if "$game" --data-dir "$work/data" 2>/dev/null; then fail "a second copy shares the data folder"; fi
drag_ship

eventually "the tutorial is skipped" tap_into Main tap 626 60
# CONFIRM on the name screen, then ADVENTURE.
eventually "the map opens" tap_into Map_Level tap 360 1000
# PLAY on the map, then START.
eventually "the first level starts" tap_into Level1 tap 360 1165
drag_ship

kill -TERM $player
wait $player || fail "the game did not close cleanly"
