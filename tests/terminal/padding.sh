#!/usr/bin/env bash
# On terminals whose descriptions hold padding (vt100, vt102), Ctrl+C gives
# the terminal back with plain bytes: no "$<2>" on the screen.
source "$(dirname "$0")/lib.bash" "$@"

for term in vt100 vt102; do
  start TERM=$term LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
  wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
  keys C-c
  expect_modes_restored 130
  screen_text | grep -qF '$<' && fail "$term: a padding mark is on the screen"
  grep -qaF '$<' "$OUT" && fail "$term: a padding mark was written"
done
echo ok
