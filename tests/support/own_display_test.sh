#!/bin/sh
# own_display.sh runs its command on an X server of its own that keeps its
# state from one client to the next (a program run that the command starts
# after another finds the server as the first left it, and the server does
# not rebuild itself when the last client leaves), and ends with the
# command's exit status. Needs xprop (x11-utils).
set -u
here=$(dirname "$0")
fail=0
outer=${DISPLAY:-}
out=$("$here/own_display.sh" sh -c \
  'echo "display $DISPLAY"; xprop -root -f ZEL_TEST_MARK 8s -set ZEL_TEST_MARK kept && xprop -root ZEL_TEST_MARK' 2>&1)
case "$out" in
  *'ZEL_TEST_MARK(STRING) = "kept"'*) ;;
  *) echo "FAIL: the second client did not find the root window's property the first one set: $out"; fail=1 ;;
esac
shown=$(printf '%s\n' "$out" | sed -n 's/^display //p')
if [ -z "$shown" ] || [ "$shown" = "$outer" ]; then
  echo "FAIL: the command did not run on a display of its own (\"$shown\", outside \"$outer\")"
  fail=1
fi
"$here/own_display.sh" sh -c 'exit 7'
status=$?
if [ "$status" -ne 7 ]; then
  echo "FAIL: the command's exit status 7 came back as $status"
  fail=1
fi
exit $fail
