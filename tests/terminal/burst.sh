#!/usr/bin/env bash
# A burst of 90 kB of long escape sequences is swallowed whole: nothing of it
# is typed, and the keys after it are taken as usual.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
to_first_question 2 1
wait_for "1. Type the NAME of this compound"
keys a b
wait_line 7 '^         │ ab '
sequence=$(printf '\033[%s1m' "$(printf '1;%.0s' {1..124})")
for _ in {1..366}; do printf '%s' "$sequence"; done >"$WORK/burst"
tmux -L "$SOCKET" load-buffer -b burst "$WORK/burst"
rung=$(bells)
tmux -L "$SOCKET" paste-buffer -d -b burst -t "$SESSION"
keys c
wait_line 7 '^         │ abc '
[ "$(bells)" = "$rung" ] || fail "the burst was taken as keys"
keys C-c
expect_restored 130
echo ok
