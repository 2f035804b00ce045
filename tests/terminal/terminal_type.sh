#!/usr/bin/env bash
# A terminal type that cannot address the cursor or clear the screen is
# refused before the screen is touched, with one line on stderr naming the
# TERM value and what it lacks; an unknown type and a missing terminal keep
# their own messages, and a TERM value is shown safely, however it is made.
source "$(dirname "$0")/lib.bash" "$@"

mkdir -p "$WORK/terminfo"
cat >"$WORK/types.src" <<'TYPES'
nocup|a terminal that cannot address the cursor,
	cols#80, lines#25, bel=^G, clear=\E[H\E[2J, cr=\r,
noclear|a terminal that cannot clear the screen,
	cols#80, lines#25, bel=^G, cr=\r, cup=\E[%i%p1%d;%p2%dH,
TYPES
tic -x -o "$WORK/terminfo" "$WORK/types.src" || fail "tic could not compile the test types"

refused() {
  local term=$1 message=$2
  start TERMINFO="$WORK/terminfo" TERM="$term" LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat "2>'$WORK/err'"
  wait_for "EXIT=1"
  [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$term: not one line on stderr: $(cat "$WORK/err")"
  grep -qF -- "$message" "$WORK/err" || fail "$term: stderr says: $(cat "$WORK/err")"
  grep -qaF "$(printf '\033')" "$OUT" && fail "$term: the screen was touched"
  return 0
}

refused dumb "iondril: the terminal type 'dumb' lacks cursor addressing (cup) and clearing the screen (clear)"
refused nocup "the terminal type 'nocup' lacks cursor addressing (cup),"
refused noclear "the terminal type 'noclear' lacks clearing the screen (clear),"
refused no-such-terminal "iondril: cannot use the terminal type 'no-such-terminal'; check the TERM variable"

# A TERM of control codes, 100,000 characters long: named as the command-line
# messages name a value, control codes as '?', cut after 40 characters.
PRELUDE="TERM=\$(printf 'x\\033]0;owned\\007y%099990d' 0); export TERM;" \
  start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat "2>'$WORK/err'"
wait_for "EXIT=1"
[ "$(wc -l <"$WORK/err")" = 1 ] || fail "a long TERM: not one line on stderr"
[ "$(wc -c <"$WORK/err")" -le 200 ] || fail "a long TERM: a message of $(wc -c <"$WORK/err") bytes"
tr -d '\n' <"$WORK/err" | LC_ALL=C grep -q '[[:cntrl:]]' && fail "a control code reached the message"
shown="'x?]0;owned?y$(printf '%028d' 0)...'"  # the first 40 characters
grep -qF "iondril: cannot use the terminal type $shown; check the TERM variable" "$WORK/err" ||
  fail "a long TERM: stderr says: $(head -c 200 "$WORK/err")"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat "</dev/null" "2>'$WORK/err'"
wait_for "EXIT=1"
grep -qF "iondril: needs a terminal: run it in an interactive terminal window" "$WORK/err" ||
  fail "no terminal: stderr says: $(cat "$WORK/err")"
echo ok
