#!/bin/sh
# Runs a command on a private X server with the openbox window manager, so that window tests
# meet a real window system: moves and resizes handed to the window manager, maximising,
# focus. Nothing of the user's desktop is touched; both servers end with the command.
#   scripts/run_under_xvfb.sh <command> [arguments...]
set -u

work=$(mktemp -d "${TMPDIR:-/tmp}/tunavo-xvfb-XXXXXX")
xvfb_pid=
wm_pid=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

wait_for() { # wait_for <file>: up to 20 s for the file to be non-empty
    i=0
    while [ ! -s "$1" ] && [ $i -lt 200 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$1" ]
}

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! wait_for "$work/display"; then
    echo "run_under_xvfb: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1
fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# Openbox runs the startup command once it manages the screen.
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
    openbox --sm-disable --startup "sh -c 'echo ready > $work/wm-ready'" >"$work/openbox.log" 2>&1 &
wm_pid=$!
if ! wait_for "$work/wm-ready"; then
    echo "run_under_xvfb: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
