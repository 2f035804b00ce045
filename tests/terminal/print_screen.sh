#!/usr/bin/env bash
# Ctrl+P in the review list, after "p": the screen is written to a new file
# iondril-screen-YYYYMMDD-HHMMSS.txt in the current directory, holding what
# the terminal shows. Where no file can be made there, a beep says so and the
# drill goes on.
source "$(dirname "$0")/lib.bash" "$@"

# A quiz set of one question, to its review list.
to_review_list() {
  to_mix_menu
  keys q
  wait_for "Q) QUIZ SELECTED"
  keys Enter
  wait_for "HOW MANY QUESTIONS?"
  keys 1 Enter
  wait_for "Press <SPACE> for next question"
  keys Space
  wait_for "The QUESTIONS asked and their correct ANSWERS are:"
}

# Whether a file of 25 rows is in the print folder; what is there in the note.
screen_file_written() {
  POLL_NOTE="files: $(ls -l "$WORK/print")"
  [ "$(cat "$WORK"/print/* 2>/dev/null | wc -l)" = 25 ]
}

mkdir "$WORK/print"
PRELUDE="cd '$WORK/print';" start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
to_review_list
rung=$(bells)
keys C-p  # before "p" an ordinary key: refused
wait_bells $((rung + 1))
[ -z "$(ls "$WORK/print")" ] || fail "Ctrl+P before \"p\" wrote a file"
keys p C-p
poll_until 10 "a screen file of 25 rows" screen_file_written
file=$(ls "$WORK/print")
[[ $file =~ ^iondril-screen-[0-9]{8}-[0-9]{6}\.txt$ ]] || fail "the screen file is named '$file'"
diff <(sed 's/ *$//' "$WORK/print/$file") <(screen_text | sed 's/ *$//') >&2 ||
  fail "the screen file is not the screen"
[ "$(bells)" = $((rung + 1)) ] || fail "a written screen beeped"
keys C-c
expect_restored 130

# In a directory where no file can be made (even by root).
PRELUDE="cd /proc;" start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
to_review_list
keys p
rung=$(bells)
keys C-p
wait_bells $((rung + 1))
keys Enter
wait_for "Do you want to EXIT program (Y or N)?"
keys y
expect_restored 0
echo ok
