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
#
# A slot's server: a test that holds a slot of ctest's resource
# "program_runs" (CTEST_RESOURCE_GROUP_0_PROGRAM_RUNS, cmake/Zel.cmake) runs
# on the server kept for that slot in ZEL_TEST_DISPLAYS, which the runs of the
# slot take one after the other, so that each run does not start and stop a
# server of its own (64 ms of CPU time). A run takes the kept server only
# when it finds it as it was new: ZEL_TEST_DISPLAY_STATE (zel_display_state,
# support/display_state.c) prints the root window's children and properties,
# the pointer, the keys and modifiers held, the focus, the selections' owners
# and the keyboard's maps, and the text must be the one of the new server;
# otherwise the server is stopped and a new one started. A slot's lock keeps
# a second command of the same slot (a test that runs two at once) on a
# server of its own as before. "own_display.sh --stop-slots" stops the kept
# servers (the last test of a run, support.test_displays_stop). A server
# that does not answer the check within 20 s is taken for a broken one.
screen="${ZEL_TEST_SCREEN:-1366x768x24}"
slots="${ZEL_TEST_DISPLAYS:-}"
state_check="${ZEL_TEST_DISPLAY_STATE:-}"

# Whether the process $1 is a slot's X server (and not a process that took
# the number of one that ended).
is_kept_server() {
  [ -n "$1" ] && [ -r "/proc/$1/cmdline" ] || return 1
  case "$(tr '\0' ' ' < "/proc/$1/cmdline" 2>/dev/null)" in
    Xvfb\ -displayfd\ * | */Xvfb\ -displayfd\ *) return 0 ;;
  esac
  return 1
}

# Stops the server $1 that is not a child of this shell and waits until it is gone.
stop_kept_server() {
  is_kept_server "$1" || return 0
  kill "$1" 2>/dev/null
  tries=0
  while is_kept_server "$1" && [ $tries -lt 200 ]; do
    sleep 0.05
    tries=$((tries + 1))
  done
  is_kept_server "$1" && kill -9 "$1" 2>/dev/null
  return 0
}

# Waits for the server $1 to name its display in the file $2 (on a busy
# machine that can take many seconds: bounded at a minute).
wait_for_display_name() {
  tries=0
  while [ ! -s "$2" ] && [ $tries -lt 1200 ]; do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
    tries=$((tries + 1))
  done
  [ -s "$2" ]
}

if [ "${1:-}" = "--stop-slots" ]; then
  [ -n "$slots" ] && [ -d "$slots" ] || exit 0
  for lock in "$slots"/slot-*.lock; do
    [ -e "$lock" ] || continue
    base=${lock%.lock}
    (
      flock 9
      stop_kept_server "$(cat "$base.pid" 2>/dev/null)"
      rm -f "$base.pid" "$base.display" "$base.name" "$base.screen" "$base.state"
    ) 9>"$lock"
  done
  exit 0
fi

command -v Xvfb >/dev/null 2>&1 || exec "$@"

slot=
case "${CTEST_RESOURCE_GROUP_0_PROGRAM_RUNS:-}" in
  id:*,slots:*) slot=${CTEST_RESOURCE_GROUP_0_PROGRAM_RUNS#id:}; slot=${slot%%,*} ;;
esac
case "$slot" in
  '' | *[!0-9]*) slot= ;;
esac
if [ -n "$slot" ] && [ -n "$slots" ] && [ -x "$state_check" ] && [ -z "${OWN_DISPLAY_WM:-}" ] &&
  command -v flock >/dev/null 2>&1 && command -v setsid >/dev/null 2>&1 && mkdir -p "$slots" 2>/dev/null &&
  [ -w "$slots" ]; then
  base="$slots/slot-$slot"
  if exec 9>"$base.lock" && flock -n 9; then
    server=$(cat "$base.pid" 2>/dev/null)
    display=$(cat "$base.display" 2>/dev/null)
    kept=
    if is_kept_server "$server" && [ -n "$display" ] && [ "$(cat "$base.screen" 2>/dev/null)" = "$screen" ] &&
      found=$(DISPLAY="$display" timeout 20 "$state_check" 2>/dev/null) &&
      [ "$found" = "$(cat "$base.state" 2>/dev/null)" ]; then
      kept=1
    fi
    if [ -z "$kept" ]; then
      stop_kept_server "$server"
      rm -f "$base.pid" "$base.display" "$base.name" "$base.screen" "$base.state"
      # A session of its own, no file of the test open: ctest neither waits
      # for it nor stops it with the test.
      setsid Xvfb -displayfd 5 -screen 0 "$screen" -nolisten tcp -noreset 5>"$base.name" </dev/null >/dev/null 2>&1 9>&- &
      server=$!
      display=
      if wait_for_display_name "$server" "$base.name" &&
        found=$(DISPLAY=":$(head -n 1 "$base.name")" timeout 20 "$state_check"); then
        display=":$(head -n 1 "$base.name")"
        printf '%s\n' "$found" >"$base.state"
        printf '%s\n' "$screen" >"$base.screen"
        printf '%s\n' "$server" >"$base.pid"
        printf '%s\n' "$display" >"$base.display"
      else
        echo "own_display: the X server of slot $slot did not start" >&2
        kill "$server" 2>/dev/null
        rm -f "$base.name"
        exit 125
      fi
    fi
    DISPLAY="$display" "$@" 9>&-
    exit $?
  fi
  exec 9>&-
fi

dir=$(mktemp -d) || exit 125
Xvfb -displayfd 5 -screen 0 "$screen" -nolisten tcp -noreset 5>"$dir/display" >/dev/null 2>&1 &
server=$!
if ! wait_for_display_name "$server" "$dir/display"; then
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
