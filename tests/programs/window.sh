#!/usr/bin/env bash
# The real window takes a click and keys, and a start that cannot work says why in one line.
# Usage: xvfb-run window.sh PATH/TO/landlord
set -euo pipefail
landlord=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
# SDL never shuts down the D-Bus library that it opens for a real window.
echo leak:libdbus >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks:print_suppressions=0

fail() {
  tail -n 20 "$work/log" >&2
  echo "window: $1" >&2
  exit 1
}

# refuses REASON COMMAND...
refuses() {
  local status=0
  timeout 60 "${@:2}" >"$work/log" 2>&1 || status=$?
  ((status > 0 && status < 124)) || fail "exit status $status where '$1' was due"
  grep -q -- "^landlord: .*$1" "$work/log" || fail "no line says '$1'"
}

# until_logged TEXT COMMAND... repeats the command, since a slow machine may not be ready for the first.
until_logged() {
  for _ in {1..120}; do
    "${@:2}"
    sleep 0.5
    if grep -q -- "$1" "$work/log"; then return; fi
  done
  fail "the log never said '$1'"
}

touch "$work/file"
refuses --bogus "$landlord" --bogus
refuses "data folder" "$landlord" --data-dir "$work/file/data"
refuses display env -u DISPLAY -u XDG_RUNTIME_DIR "$landlord" --data-dir "$work/data"

"$landlord" --data-dir "$work/data" --size 640x360 2>"$work/log" &
game=$!
until_logged "onNetGetUserAddOnInfo" true
window=$(xdotool search --onlyvisible --pid "$game")
xdotool windowfocus "$window"

# Start, which asks the hall about match prizes; then up to the first station and into its room.
until_logged "queryIsRubyMatchCanDuiHuan" xdotool mousemove --window "$window" 320 303 click 1
until_logged "ConnectToRoom" xdotool key Up Return
if grep -q quickEnterRoom "$work/log"; then fail "the arrow key was lost"; fi

kill "$game"
wait "$game" || fail "closing the window gave exit status $?"
game=
