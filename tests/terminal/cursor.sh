#!/usr/bin/env bash
# The editor's cursor shows on every terminal type that has one, also where
# the very visible form alone would leave it hidden (tmux, GNU screen) or is
# missing (vt220); the menus keep it hidden.
source "$(dirname "$0")/lib.bash" "$@"

cursor_shown() { [ "$(pane_format '#{cursor_flag}')" = 1 ]; }

for term in xterm-256color tmux-256color screen-256color vt220; do
  start TERM=$term LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
  wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
  [ "$(pane_format '#{cursor_flag}')" = 0 ] || fail "$term: the cursor shows at the title"
  to_first_question 2 1
  poll_until 10 "$term: the cursor in the editor" cursor_shown
  keys C-c
  if [ "$term" = vt220 ]; then expect_modes_restored 130; else expect_restored 130; fi
done
echo ok
