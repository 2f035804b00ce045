#!/usr/bin/env bash
# Keys as a real terminal sends them reach the editor with their PC meaning:
# Shift+F10 switches subscripts to the row below, Backspace (sent as DEL) and
# Del delete, F2 opens the positive-ion table.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /vga
to_first_question 3 1     # NAMES to FORMULAS ONLY: the FORMULA is asked
wait_for "1. Type the FORMULA of this compound"
keys C 2 x
wait_line 7 '^         │ C₂x '
keys BSpace
wait_line 7 '^         │ C₂  '
keys S-F10 3
wait_line 7 '^         │ C₂   '
wait_line 8 '^         │   3 '
keys Left Left         # the subscripts now stand on the row below: 2 under column 14, 3 under 15
wait_line 8 '^         │   23 '
keys DC                 # deletes the 2; the 3 moves left under column 14
wait_line 8 '^         │   3  '
keys F2
wait_for "F2 MONO-OXIDATION STATES OF ELEMENTS"
keys C-c
expect_restored 130
echo ok
