#!/usr/bin/env bash
# An Esc typed together with the key that ends a pause goes with the other
# keys typed ahead when the next screen throws them away; it is not held back
# the escape delay and then acted on there. Space with Esc at a quiz pause goes
# on to the next question, F4 with Esc leaves the special help open, and Enter
# with Esc on EXIT PROGRAM leaves the exit question waiting for its answer.
source "$(dirname "$0")/lib.bash" "$@"

# Longer than the escape delay: a held Esc would have acted by then.
settle() { sleep 0.3; }

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
to_mix_menu
keys q
wait_for "Q) QUIZ SELECTED"
keys Enter
wait_for "HOW MANY QUESTIONS?"
keys 2 Enter
wait_for "1. Type the "
wait_for "Press <SPACE> for next question"
keys Space Escape
wait_for "2. Type the "
settle
screen_text | grep -qF "2. Type the " || fail "Space with Esc abandoned the quiz"
keys Escape  # Esc alone still leaves the set
wait_for "KIND of POSITIVE IONS"

# The first menu: Esc puts the bar on EXIT PROGRAM, then Enter with Esc.
keys Escape
wait_line 10 '► +EXIT PROGRAM'
keys Enter Escape
wait_for "Do you want to EXIT program (Y or N)?"
settle
screen_text | grep -qF "Do you want to EXIT program (Y or N)?" ||
  fail "the Esc typed with Enter answered the exit question"
keys n
wait_for "KIND of POSITIVE IONS"

# A practice question: F4 with Esc.
keys 1 Enter
wait_for "KIND of NEGATIVE IONS"
keys Enter
wait_for "MIX of PRACTICE QUESTIONS"  # with the quiz off again
keys 2 Enter
wait_for "HOW MANY QUESTIONS?"
keys 1 Enter
wait_for "1. Type the NAME of this compound"
keys F4 Escape
wait_for " F4 SPECIAL HELP "
settle
screen_text | grep -qF " F4 SPECIAL HELP " || fail "the Esc typed with F4 closed the special help"
keys Enter
wait_gone " F4 SPECIAL HELP "
screen_text | grep -qF "EXIT" && fail "the Esc typed with F4 reached the editor"
keys C-c
expect_restored 130
echo ok
