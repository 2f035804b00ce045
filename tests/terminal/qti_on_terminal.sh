#!/usr/bin/env bash
# A QTI package is a zip archive: with standard output on a terminal it is
# refused with one line on stderr and exit status 2, and nothing is written
# to the terminal; sent to a file it is made. The other formats are text and
# go to the terminal as usual.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" --worksheet --format qti --seed 3 "2>'$WORK/err'"
wait_for "EXIT=2"
[ "$(wc -l <"$WORK/err")" = 1 ] || fail "not one line on stderr: $(cat "$WORK/err")"
grep -qF "iondril: --format qti writes a zip archive" "$WORK/err" ||
  fail "stderr says: $(cat "$WORK/err")"
grep -qaF "PK" "$OUT" && fail "the archive was written to the terminal"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" --worksheet --format qti --seed 3 ">'$WORK/quiz.zip'"
wait_for "EXIT=0"
[ "$(head -c 4 "$WORK/quiz.zip" | od -An -tx1 | tr -d ' ')" = 504b0304 ] ||
  fail "the file made is not a zip archive"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" --worksheet --format gift --count 1 --seed 3
wait_for "EXIT=0"
screen_text | grep -qF -- "\$CATEGORY:" || fail "the GIFT text was not shown on the terminal"
echo ok
