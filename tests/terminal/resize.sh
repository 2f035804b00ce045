#!/usr/bin/env bash
# A terminal made smaller than 80x25 shows a request to enlarge it; made large
# again it shows the screen as it was, and a larger one shows it centred.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 60 -y 20
wait_for "Please enlarge this window"
keys a  # keys typed while the screen cannot be seen are not acted on
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 90 -y 29
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
# Centred: the title line's text starts 5 columns and 2 rows further in.
screen_text | sed -n '8p' | grep -q '^                    │     BINARIUM (1.0)' ||
  fail "the screen is not centred in a 90x29 terminal"
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 80 -y 25
wait_for "ARE Loaded"
screen_text | sed -n '6p' | grep -q '^               │     BINARIUM (1.0)' || fail "not redrawn at 80x25"
keys C-c
expect_restored 130
echo ok
