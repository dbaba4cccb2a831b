#!/usr/bin/env bash
# window.sh GAME: the real program, on the X display that this is started on. playtest must lie beside it.
set -euxo pipefail
game=$1
playtest=$(dirname "$game")/playtest
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
save=$work/emberwing

# refused COMMAND...: it fails by itself, and says why in one line.
refused() {
  local status=0 said
  said=$(timeout 60 "$@" 2>&1) || status=$?
  [[ $status == 1 && $said == "emberwing: "* && $said != *$'\n'* ]]
}

open_game() {
  "$game" --verbose "$@" 2>"$work/log" &
  running=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$running")
  await_log 'the game is open'
  xdotool windowfocus --sync "$window"
}

await_log() {
  timeout 60 bash -c 'until grep -q "$1" "$2"; do sleep 0.2; done' - "$1" "$work/log"
}

close_game() {
  sleep 2
  kill -TERM "$running"
  wait "$running"
}

# click_agreement LEFT: ticks the title screen's box in a picture of 1260 by 540 that begins LEFT pixels into the window.
click_agreement() {
  local x y
  read -r x y < <(printf 'frames 60\ncontrols\n' | "$playtest" --size 1260x540 |
    sed -nE 's|.*/Agree","label":"[^"]*","x":([0-9]+)[^,]*,"y":([0-9]+).*|\1 \2|p')
  sleep 2
  xdotool mousemove --window "$window" $((x + $1)) "$y" click 1
}

has_agreed() {
  "$playtest" --save-dir "$save" <<<prefs | grep '"IsSelectToggle":1' >/dev/null
}

"$game" --help | grep -- --save-dir
refused env -u DISPLAY "$game"
refused env __EGL_VENDOR_LIBRARY_FILENAMES=none "$game"
refused "$game" --android "$work/missing.json"
refused "$game" --seed -1

: "A click lands after a resize to beyond 21:9, a second copy is refused, and closing loses nothing."
open_game
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1560 540
click_agreement 150
refused "$game"
close_game
has_agreed

: "With a damaged save and no sound device the game still opens; a notice shields it until a key dismisses that."
echo rubbish >"$save/prefs.db"
SDL_AUDIODRIVER=none open_game --size 1260x540
click_agreement 0
sleep 1
xdotool key Return
click_agreement 0
close_game
has_agreed
grep -q rubbish "$save"/prefs.db.damaged-*

: "With no window manager to grant it, the full screen leaves the window as it was, and the picture and the clicks keep"
: "to the size that the window has, through each of three presses of F11."
rm -rf "$save"
open_game --size 1260x540
for press in 1 2 3; do
  xdotool key F11
  sleep 1
done
click_agreement 0
close_game
has_agreed
# The presses did reach it: SDL took the window for the whole screen.
grep -q 'though SDL takes it for 1600 by 900' "$work/log"
