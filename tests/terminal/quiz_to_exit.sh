#!/usr/bin/env bash
# A quiz set of three questions played from the command line: the menus, the
# three pauses, the review list, the exit question and the good-bye, with the
# terminal restored when the program ends.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
keys Enter
wait_for "INSTRUCTIONS:"
keys Enter              # the first Enter pages on, the second leaves
wait_for "3. KIND of NEGATIVE IONS"
keys Enter
wait_for "KIND of POSITIVE IONS"
keys Enter              # MONO: the TYPE menu is skipped
wait_for "KIND of NEGATIVE IONS"
keys Enter
wait_for "MIX of PRACTICE QUESTIONS"
keys q
wait_for "Q) QUIZ SELECTED"
keys Enter
wait_for "HOW MANY QUESTIONS?"
keys 3 Enter
for n in 1 2 3; do
  wait_for "$n. Type the "
  wait_for "Take a few moments to WRITE the answer"
  wait_for "Press <SPACE> for next question"
  keys Space
done
wait_for "The QUESTIONS asked and their correct ANSWERS are:"
wait_line 9 '^ 3 '
screen_text | grep -qF "HI-LITED" && fail "a quiz review has no note on errors"
screen_text | grep -qF "TOTAL MARKS" && fail "a quiz review has no total line"
keys Enter
wait_for "Do you want to EXIT program (Y or N)?"
keys y
wait_for "GOOD-BYE"
wait_for "HAVE A NICE DAY!!"
expect_restored 0
echo ok
