#!/usr/bin/env bash
# With no switch: the syntax window and two-line subscripts; with NO_COLOR: no
# syntax window; in the C locale: the ASCII fallback and the note window for /vga.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM"
wait_for "COMMAND LINE SYNTAX ERROR"
wait_for "NOT Loaded"
wait_for "IONDRIL /vga   to load vga font set"
keys C-c
expect_restored 130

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
