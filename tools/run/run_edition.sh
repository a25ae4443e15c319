#!/bin/sh
# Starts one edition of the selector in a game folder, on the display there is or, without
# one, on a virtual screen that a VNC viewer can reach. Used by `make run`.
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
cd "$game"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Starting $name in $game."
  echo "Stop it with its \"Exit\" button, or press Ctrl+C here."
  exec "$program"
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
viewer=""
cleanup() {
  [ -n "$viewer" ] && kill "$viewer" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT INT TERM
sleep 1
export DISPLAY=":$number"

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
