#!/usr/bin/env bash
# With no switch: the syntax window and two-line subscripts; with NO_COLOR: no
# syntax window; in the C locale: the ASCII fallback and the note window for /vga.
# An unknown option is the switch rule's in a terminal too, but --worksheet
# misspelt is refused before anything is drawn.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM"
wait_for "COMMAND LINE SYNTAX ERROR"
wait_for "NOT Loaded"
wait_for "IONDRIL /vga   to load vga font set"
keys C-c
expect_restored 130

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" --sed 5
wait_for "COMMAND LINE SYNTAX ERROR"
keys C-c
expect_restored 130

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" --wrksheet --count 5
wait_for "EXIT=2"
screen_text | grep -qF "iondril: unknown option '--wrksheet' (did you mean --worksheet?)" ||
  fail "--wrksheet in a terminal is not named as a mistyped option"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_COLOR=1 "$PROGRAM" /vga
wait_for "NOT Loaded"
screen_text | grep -qF "COMMAND LINE SYNTAX ERROR" && fail "no syntax window on a monochrome display"
keys C-c
expect_restored 130

start LANG=C LC_ALL=C "$PROGRAM" /vga
wait_for "NOTE!"
wait_for "Attempt to load the font set VSUBGLYF.COM"
screen_text | grep -qF "| H | II" || fail "the backdrop is not drawn in ASCII"
keys C-c
expect_restored 130
echo "ok"
