#!/bin/bash
# Runs one test program on a private Xvfb screen of 1280x800x24.
set -u
dispfile=$(mktemp)
Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>"$dispfile" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 1 100); do
  [ -s "$dispfile" ] && break
  sleep 0.05
done
if [ ! -s "$dispfile" ]; then
  echo "Xvfb did not start" >&2
  kill "$xpid" 2>/dev/null
  rm -f "$dispfile"
  exit 1
fi
export DISPLAY=":$(head -n1 "$dispfile")"
rm -f "$dispfile"
"$@"
rc=$?
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null
exit $rc
