#!/usr/bin/env bash
# Ctrl+Z gives the terminal back to the shell (key reports off, cooked mode,
# flow control on) and fg takes it again with the screen as it was.
source "$(dirname "$0")/lib.bash" "$@"

TMUX_SETUP="set-option -s extended-keys on"
start PS1='[shell]' bash --norc --noprofile -i
wait_for '[shell]'
keys "env ASAN_OPTIONS=detect_leaks=0 LANG=C.UTF-8 LC_ALL=C.UTF-8 $PROGRAM /bat" Enter
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
keys Enter
wait_for "INSTRUCTIONS:"
keys C-z
wait_for "Stopped"
[ "$(pane_format '#{alternate_on}')" = 0 ] || fail "the alternate screen is still on"
[ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "the cursor is still hidden"
[ "$(count_in_output '\033[>1u')" = "$(count_in_output '\033[<u')" ] ||
  fail "the key reports are still on"
[ "$(count_in_output '\033[>4;1m')" = "$(count_in_output '\033[>4m')" ] ||
  fail "modifyOtherKeys is still on"
keys "stty -a | tr ' ' '\n' | grep -x -e ixon -e -ixon -e icanon -e -icanon | tr '\n' ' '; echo" Enter
wait_for "ixon icanon"
keys fg Enter
wait_for "INSTRUCTIONS:"
[ "$(count_in_output '\033[>4;1m')" = 2 ] || fail "the key reports were not asked for again"
keys Enter Enter  # the first Enter pages on, the second leaves
wait_for "KIND of POSITIVE IONS"
keys C-c
wait_gone "KIND of POSITIVE IONS"
[ "$(count_in_output '\033[>1u')" = "$(count_in_output '\033[<u')" ] ||
  fail "the key reports are still on at the end"
echo ok
