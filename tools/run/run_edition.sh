#!/bin/sh
# Starts one edition of the selector in a game folder, on the display there is or, without
# one, on a virtual screen with a small window manager that a VNC viewer can reach. Used by
# `make run`.
#
#   run_edition.sh PROGRAM GAME_FOLDER
set -eu

program=$1
game=$2
name=$(basename "$program")

# The embedded browser's sandbox refuses to start as root.
if [ "$(id -u)" = 0 ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---no-sandbox --disable-gpu}"
fi

# Everything this script starts, stopped again however the run ends.
runtime=""
xvfb=""
manager=""
viewer=""
cleanup() {
  for pid in $viewer $manager $xvfb; do
    kill "$pid" 2>/dev/null || true
  done
  [ -n "$runtime" ] && rm -rf "$runtime"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Qt keeps its runtime files in XDG_RUNTIME_DIR and complains on every start when there is
# none (as under su, sudo or in a container): the run gets a private one, removed at the end.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/zek-runtime.XXXXXX")
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR="$runtime"
fi

cd "$game"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Starting $name in $game."
  echo "Stop it with its \"Exit\" button, or press Ctrl+C here."
  "$program"
  exit
fi

echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty)."
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is missing: install the package xvfb (make run-deps does), or run make run on a desktop."
  exit 1
fi

# A virtual screen of its own, on the first free display number.
number=99
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$number"
# Wait until the screen takes connections (at most five seconds).
tries=0
while [ ! -e "/tmp/.X11-unix/X$number" ] && [ $tries -lt 50 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
sleep 0.2

# A window manager gives every window a title bar with a close box and lets it be moved, as
# on a desktop; without one the selector's other windows could neither be moved nor closed.
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
else
  echo "openbox is missing (make run-deps installs it): windows get no title bars and cannot"
  echo "be moved or closed except through their own buttons."
fi

if command -v x11vnc >/dev/null 2>&1; then
  port=$((5900 + number - 99))
  x11vnc -display "$DISPLAY" -localhost -forever -shared -nopw -quiet -rfbport "$port" \
    >/dev/null 2>&1 &
  viewer=$!
  echo "$name runs on the virtual screen $DISPLAY. To see it and work with it, connect a VNC"
  echo "viewer to localhost:$port on this machine (over ssh: ssh -L $port:localhost:$port ...)."
else
  echo "$name runs on the virtual screen $DISPLAY, which nobody can see: install x11vnc"
  echo "(make run-deps does) to reach it with a VNC viewer, run make run on a desktop or over"
  echo "ssh -X, or run make shots to see every window as a picture."
fi
echo "Stop it with its \"Exit\" button, or press Ctrl+C here."
"$program"
