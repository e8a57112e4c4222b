#!/bin/sh
# own_display.sh in a slot of ctest's resource "program_runs": the runs of a
# slot take one kept X server in turn while each finds it as it was new; a
# run after one that left a root window property, a window or a selection's
# owner gets a new server without them; a second command of the slot while
# one runs gets a server of its own; --stop-slots stops the kept server.
# Needs Xvfb, xprop and xmessage (x11-utils) and ZEL_TEST_DISPLAY_STATE.
set -u
here=$(dirname "$0")
fail=0
command -v Xvfb >/dev/null 2>&1 || { echo "no Xvfb"; exit 1; }
[ -x "${ZEL_TEST_DISPLAY_STATE:-}" ] || { echo "ZEL_TEST_DISPLAY_STATE is not a program: ${ZEL_TEST_DISPLAY_STATE:-}"; exit 1; }
work=$(mktemp -d)
export ZEL_TEST_DISPLAYS="$work/displays"
export CTEST_RESOURCE_GROUP_COUNT=1 CTEST_RESOURCE_GROUP_0=program_runs CTEST_RESOURCE_GROUP_0_PROGRAM_RUNS=id:3,slots:1
unset ZEL_TEST_SCREEN OWN_DISPLAY_WM
outer=${DISPLAY:-}

# run <command ...>: the display the command ran on
run() {
  "$here/own_display.sh" sh -c 'echo "$DISPLAY"; '"$1" 2>&1 | head -n 1
}
server_of_slot() {
  cat "$ZEL_TEST_DISPLAYS/slot-3.pid" 2>/dev/null
}

first=$(run 'true')
first_server=$(server_of_slot)
second=$(run 'true')
if [ -z "$first" ] || [ "$first" = "$outer" ]; then
  echo "FAIL: the first run was not on a display of its own (\"$first\", outside \"$outer\")"
  fail=1
fi
if [ "$second" != "$first" ] || [ "$(server_of_slot)" != "$first_server" ]; then
  echo "FAIL: the second run did not take the slot's kept server (\"$first\" then \"$second\")"
  fail=1
fi

# What a run leaves: the next run is on a new server, which has none of it.
for leave in \
  'xprop -root -f ZEL_TEST_MARK 8s -set ZEL_TEST_MARK left' \
  'xmessage -timeout 60 left >/dev/null 2>&1 & tries=0; until "$ZEL_TEST_DISPLAY_STATE" | grep -q "^windows 1$" || [ $tries -ge 400 ]; do sleep 0.05; tries=$((tries + 1)); done'; do
  before=$(server_of_slot)
  left_on=$(run "$leave")
  found=$("$here/own_display.sh" sh -c 'xprop -root ZEL_TEST_MARK 2>&1; "$ZEL_TEST_DISPLAY_STATE" | grep "^windows"')
  if [ "$(server_of_slot)" = "$before" ]; then
    echo "FAIL: the run after \"$leave\" kept the server ($before) of $left_on"
    fail=1
  fi
  case "$found" in
    *'ZEL_TEST_MARK(STRING)'* | *'windows 1'*) echo "FAIL: a run after \"$leave\" found it: $found"; fail=1 ;;
    *'windows 0'*) ;;
    *) echo "FAIL: the new server's state was not read: $found"; fail=1 ;;
  esac
done

# A second command of the slot while one runs: a server of its own.
both=$("$here/own_display.sh" sh -c 'echo "outer $DISPLAY"; "$0" sh -c "echo \"inner \$DISPLAY\""' "$here/own_display.sh")
outer_run=$(printf '%s\n' "$both" | sed -n 's/^outer //p')
inner_run=$(printf '%s\n' "$both" | sed -n 's/^inner //p')
if [ -z "$inner_run" ] || [ "$inner_run" = "$outer_run" ]; then
  echo "FAIL: a command beside the slot's run shared its display (\"$outer_run\", \"$inner_run\")"
  fail=1
fi

"$here/own_display.sh" sh -c 'exit 7'
status=$?
if [ "$status" -ne 7 ]; then
  echo "FAIL: the command's exit status 7 came back as $status"
  fail=1
fi

kept=$(server_of_slot)
"$here/own_display.sh" --stop-slots
# Gone, or ended and not yet reaped by the process that inherited it.
if [ -z "$kept" ] || tr '\0' ' ' <"/proc/$kept/cmdline" 2>/dev/null | grep -q Xvfb; then
  echo "FAIL: --stop-slots left the kept server \"$kept\" running"
  fail=1
fi
if [ -e "$ZEL_TEST_DISPLAYS/slot-3.pid" ]; then
  echo "FAIL: --stop-slots left the slot's files"
  fail=1
fi
rm -rf "$work"
exit $fail
