#!/usr/bin/env bash
# The PC colours on the terminal: on a 256-colour terminal the nearest fixed
# colours to the PC's own (light grey 248, cyan 37, red 124 for the title and
# font windows, light grey on blue 19 for the answer typed), and on an
# 8-colour one the terminal's own colours.
source "$(dirname "$0")/lib.bash" "$@"

styled() { tmux -L "$SOCKET" capture-pane -e -p -t "$SESSION" 2>/dev/null; }

start TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
styled | grep -q '48;5;248' || fail "no light grey (248) backdrop on a 256-colour terminal"
styled | grep -q '48;5;37' || fail "no PC cyan (37) title window"
styled | grep -q '48;5;124' || fail "no PC red (124) font window"
to_first_question 2 1
keys i r o
wait_line 7 '│ iro '
styled | sed -n 7p | grep -qF "$(printf '\033[48;5;19m')" || fail "no PC blue (19) answer line"
styled | sed -n 7p | grep -qF "$(printf '\033[38;5;248miro')" || fail "the answer is not light grey (248)"
keys C-c
expect_restored 130

start TERM=screen LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
styled | grep -q '\[47m\|;47m\|\[30;47m' || fail "no light grey (47) backdrop on an 8-colour terminal"
styled | grep -q '46m' || fail "no cyan (46) title window on an 8-colour terminal"
to_first_question 2 1
keys i r o
wait_line 7 '│ iro '
styled | sed -n 7p | grep -qF "$(printf '\033[37m\033[44miro')" ||
  fail "the answer is not light grey on blue (37 on 44) on an 8-colour terminal"
keys C-c
expect_restored 130
echo ok
