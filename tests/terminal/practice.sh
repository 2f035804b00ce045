#!/usr/bin/env bash
# A practice set of two NAME questions with /vga in a real terminal: the first
# answered right (the expected answer typed with Ctrl+F10), the second wrong
# twice; the score and back to the menus; then Ctrl+C in the middle of an
# answer leaves the terminal as it was.
source "$(dirname "$0")/lib.bash" "$@"

to_name_questions() {
  wait_for "ARE Loaded"
  screen_text | grep -qF "COMMAND LINE SYNTAX ERROR" && fail "no syntax window expected for /vga"
  to_first_question 2 2   # FORMULAS to NAMES ONLY: the NAME is asked
  wait_for "1. Type the NAME of this compound"
}

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /vga
to_name_questions
keys C-F10
wait_line 7 '^         │ [a-z]'
keys Enter
wait_for "YOU'RE RIGHT!!!"
wait_for "2. Type the NAME of this compound" 10
keys x Enter
wait_for "That's not correct! Try it again."
wait_for "RESPONSE ANALYSIS -Check the following:"
keys Enter
wait_gone "RESPONSE ANALYSIS"
keys Enter
wait_for "That's STILL incorrect!"
wait_for "should have been:"
wait_for "F4 SPECIAL HELP"   # opens by itself for a student below 70 %
keys Enter
wait_line 4 'You got  [0-9]+ / [0-9]+ for the 2 questions'
wait_for "you tried.  That's  50 %."   # one right, one wrong twice
keys n
wait_for "KIND of POSITIVE IONS"
keys C-c
expect_restored 130

# Ctrl+C while an answer is being typed.
start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /vga
to_name_questions
keys i r o
wait_line 7 '^         │ iro '
keys C-c
expect_restored 130
echo ok
