#!/bin/sh
# Runs the command on an X server of its own (Xvfb picks a free display and
# names it on a pipe), so that no other test's window takes its keyboard focus.
# ZEL_TEST_SCREEN sets its screen (default 1366x768x24). The server does not
# rebuild itself when its last client leaves (-noreset): it ends with the
# command, and a program run that ended would otherwise make it compile its
# keymap and load its OpenGL driver again just before it is stopped (41 ms of
# CPU time of a run's 554).
# Without Xvfb the command runs on the display it was given.
# OWN_DISPLAY_WM=1 adds a window manager (below).
command -v Xvfb >/dev/null 2>&1 || exec "$@"
dir=$(mktemp -d) || exit 125
Xvfb -displayfd 5 -screen 0 "${ZEL_TEST_SCREEN:-1366x768x24}" -nolisten tcp -noreset 5>"$dir/display" >/dev/null 2>&1 &
server=$!
# The server names its display once it listens; on a busy machine that can
# take many seconds, so the wait is bounded at a minute.
tries=0
while [ ! -s "$dir/display" ] && [ $tries -lt 1200 ]; do
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
  tries=$((tries + 1))
done
if [ ! -s "$dir/display" ]; then
  echo "own_display: Xvfb did not start" >&2
  kill "$server" 2>/dev/null
  rm -rf "$dir"
  exit 125
fi
display=":$(head -n 1 "$dir/display")"
# OWN_DISPLAY_WM=1: a window manager on the display when openbox is installed,
# as on a desktop (windows get frames, and the one clicked becomes active).
manager=
if [ -n "${OWN_DISPLAY_WM:-}" ] && command -v openbox >/dev/null 2>&1; then
  DISPLAY="$display" openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  sleep 0.5
fi
DISPLAY="$display" "$@"
status=$?
[ -n "$manager" ] && kill "$manager" 2>/dev/null
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
