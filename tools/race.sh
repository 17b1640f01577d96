#!/usr/bin/env bash
# tools/race.sh DISPLAY COMMAND...: runs COMMAND on an X server of its own, Xvfb
# on DISPLAY with the openbox window manager, as a desktop user would start
# programs; both are ended when COMMAND ends.
set -euo pipefail

display="$1"
shift

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && break
    sleep 0.1
done

DISPLAY="$display" openbox >/dev/null 2>&1 &
openbox=$!
trap 'kill "$openbox" "$xvfb" 2>/dev/null || true' EXIT
sleep 0.5

DISPLAY="$display" "$@"
