#!/usr/bin/env bash
# A terminal made smaller than 80x25 shows a request to enlarge it; made large
# again it shows the screen as it was, and a larger one shows it centred.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 60 -y 20
wait_for "Please enlarge this window"
rung=$(bells)
keys a  # typed while the screen cannot be seen: not acted on (the title would beep)
sleep 0.5
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 90 -y 29
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
# Centred: the title line's text starts 5 columns and 2 rows further in.
wait_line 8 '^                    │     BINARIUM \(1\.0\)'
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 80 -y 25
wait_line 6 '^               │     BINARIUM \(1\.0\)'
[ "$(bells)" = "$rung" ] || fail "a key typed while the terminal was too small was acted on"
keys a  # the same key now beeps
wait_bells $((rung + 1))
keys C-c
expect_restored 130
echo ok
