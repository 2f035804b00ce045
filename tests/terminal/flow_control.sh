#!/usr/bin/env bash
# Output flow control is off while the program runs: Ctrl+S does not freeze
# the display; Ctrl+S and Ctrl+Q are refused keys. It is on again after.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
to_first_question 2 1
wait_for "1. Type the NAME of this compound"
rung=$(bells)
keys C-s
wait_bells $((rung + 1))
keys x
wait_line 7 '^         │ x '
keys C-q
wait_bells $((rung + 2))
keys y
wait_line 7 '^         │ xy '
keys C-c
expect_restored 130
echo ok
