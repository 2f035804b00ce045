#!/usr/bin/env bash
# Ctrl+Enter where the terminal can tell it from Enter (here tmux with its
# extended keys): the answer ends marked, and the analysis shows how it read
# the answer. Ctrl+J does the same. The terminal is switched back at every way
# out: Ctrl+Enter then reaches the shell as it did before the program.
source "$(dirname "$0")/lib.bash" "$@"

# After the program: what the pane then sends for Ctrl+Enter and a letter.
TRAILER="stty raw -echo; cat >'$WORK/after'"
after_exit() {
  keys C-Enter z
  poll_until 10 "the keys to arrive after the program ended" grep -qs z "$WORK/after"
  grep -q '13;5u' "$WORK/after" && fail "the terminal still reports extended keys: $(od -c "$WORK/after")"
  return 0
}

to_name_question() {
  to_first_question 2 1
  wait_for "1. Type the NAME of this compound"
}

TMUX_SETUP="set-option -s extended-keys on"
start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
to_name_question
keys x C-Enter
wait_for "That's not correct! Try it again."
wait_for "Metal ion     Ox. state     Non-metal ion"
keys C-c
expect_restored 130
after_exit

# Left through EXIT PROGRAM.
start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
to_name_question
keys x C-j
wait_for "Metal ion     Ox. state     Non-metal ion"
keys Enter
wait_gone "RESPONSE ANALYSIS"
keys Escape
wait_line 11 'xEXIT '
keys Enter
wait_for "KIND of POSITIVE IONS"
keys Escape
wait_line 10 '►'
keys Enter
wait_for "Do you want to EXIT program (Y or N)?"
keys y
expect_restored 0
after_exit

echo ok
