#!/usr/bin/env bash
# SIGTERM, SIGHUP and a crash (SIGSEGV) each end the program with the terminal
# given back as it was.
source "$(dirname "$0")/lib.bash" "$@"

for sig in TERM HUP SEGV; do
  start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
  wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
  pid=$(tmux -L "$SOCKET" list-panes -t "$SESSION" -F '#{pane_pid}')
  target=$(pgrep -P "$pid" -f "$PROGRAM" | head -n 1)
  [ -n "$target" ] || fail "the program's process was not found"
  kill -s "$sig" "$target"
  expect_restored "$((128 + $(kill -l "$sig")))"
done
echo ok
