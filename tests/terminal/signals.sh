#!/usr/bin/env bash
# Every signal whose default action ends the process ends the program the way
# that signal would, with the terminal given back as it was first; a signal
# the program was started to ignore stays ignored.
source "$(dirname "$0")/lib.bash" "$@"

for sig in TERM HUP INT QUIT SEGV PIPE USR1 USR2 ALRM VTALRM PROF XCPU XFSZ SYS TRAP IO RTMIN; do
  start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
  wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
  kill -s "$sig" "$(program_pid)"
  expect_restored "$((128 + $(kill -l "$sig")))"
  [ "$(count_in_output '\033[>1u')" = "$(count_in_output '\033[<u')" ] ||
    fail "SIG$sig left the keyboard reports on"
done

# Started with SIGUSR1 ignored, as nohup does for SIGHUP: the signal changes nothing.
PRELUDE="trap '' USR1;" start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
kill -s USR1 "$(program_pid)"
keys Enter
wait_for "INSTRUCTIONS:"
keys C-c
expect_restored 130
echo ok
