#!/usr/bin/env bash
# The lock-key letters in the corner: a text terminal does not tell the
# program the lock keys, and the corner shows "cn"; a terminal that reports
# them with its keys (the kitty keyboard protocol's Caps Lock 64 and Num Lock
# 128 among a key's modifiers) has them shown, from the next key on.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
to_mix_menu
wait_line 25 'cn *$'
keys Down Up
wait_line 25 'cn *$'
keys -H 1b 5b 31 3b 36 35 42  # Down, with Caps Lock on
wait_line 25 'Cn *$'
wait_line 18 '► 2\) FORMULAS to NAMES'
keys -H 1b 5b 32 37 3b 31 32 39 75  # Esc, with Num Lock on: the bar to the last line
wait_line 25 'cN *$'
rung=$(bells)
keys a  # refused with a beep; a letter tells nothing, and the corner stays
wait_bells $((rung + 1))
screen_text | sed -n 25p | grep -q 'cN *$' || fail "a letter changed the lock letters"
keys -H 1b 5b 41  # Up, with neither
wait_line 25 'cn *$'
keys C-c
expect_restored 130
echo ok
