#!/usr/bin/env bash
# The drill's screens in a locale that writes a decimal comma (de_DE.UTF-8,
# made with localedef when none is installed): a set of two NAME questions,
# the first right, the second right after F2 (1 mark), ends in 7 / 8 and
# "87.5 %", the drill's own text, with its point.
source "$(dirname "$0")/lib.bash" "$@"
if ! found=$(bash "$(dirname "$0")/../support/comma_locale.sh" "$WORK/locale"); then
  echo "$found"
  exit 77
fi
read -r name locpath <<<"$found"

start ${locpath:+"LOCPATH=$locpath"} "LC_ALL=$name" "$PROGRAM" /vga
to_first_question 2 2   # FORMULAS to NAMES ONLY: the NAME is asked
keys C-F10
wait_line 7 '^         │ [a-z]'
keys Enter
wait_for "YOU'RE RIGHT!!!"
wait_for "2. Type the NAME of this compound" 10
keys F2
wait_for "F2 MONO-OXIDATION STATES OF ELEMENTS"
keys C-F10
wait_line 7 '^         │ [a-z]'
keys Enter
wait_for "YOU'RE RIGHT!!!"
wait_for "You got  7 / 8 for the 2 questions" 10
wait_for "you tried.  That's  87.5 %."
keys n
wait_for "KIND of POSITIVE IONS"
keys C-c
expect_restored 130
echo ok
