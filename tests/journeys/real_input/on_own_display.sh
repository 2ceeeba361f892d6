#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb) under a window manager
# (openbox), so that input given at the display reaches the windows the way
# a student's does: the manager places them and hands out the focus. The
# display is the command's alone: other tests' windows never take its input.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" bash -c '
  openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
  manager=$!
  # The manager is up once it names itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  status=0
  "$@" || status=$?
  kill "$manager" 2>/dev/null || true
  wait "$manager" 2>/dev/null || true
  exit "$status"' on-own-display "$@"
