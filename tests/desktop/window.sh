#!/usr/bin/env bash
# window.sh GAME: the real program, on the X display that this is started on.
set -euxo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# refused COMMAND...: it fails by itself, and says why in one line.
refused() {
  local status=0 said
  said=$(timeout 60 "$@" 2>&1) || status=$?
  [[ $status == 1 && $said == "emberwing: "* && $said != *$'\n'* ]]
}

"$game" --help | grep -- --save-dir
refused env -u DISPLAY "$game"
refused "$game" --android "$work/missing.json"

"$game" --verbose 2>"$work/log" &
first=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$first")
sleep 2
xdotool windowfocus --sync "$window" windowsize --sync "$window" 1500 500 mousemove --window "$window" 750 400 click 1
sleep 1

: "A second copy must not touch the same save."
refused "$game"

: "Closing the window is a clean end."
kill -TERM "$first"
wait "$first"
compgen -G "$work/emberwing/*"
