#!/usr/bin/env bash
# A lone Esc is told from the start of a sequence by waiting out the escape
# delay, in one sleep: the wait that ends at the delay is not followed by
# zero-length waits until the time is really up (a spin). Needs strace; 77
# (skipped) where it is missing or may not trace.
source "$(dirname "$0")/lib.bash" "$@"

strace -o /dev/null true 2>/dev/null || { echo "strace cannot run here"; exit 77; }

start LANG=C.UTF-8 LC_ALL=C.UTF-8 strace -o "$WORK/calls" -e trace=poll,ppoll "$PROGRAM" /bat
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
for i in 1 2 3 4 5; do
  keys Escape  # refused at the title: a beep once the delay is over
  wait_bells "$i"
done
keys C-c
wait_for "EXIT="
# A timed wait that timed out, then one of no time at all: the spin.
spins=$(awk '/, [1-9][0-9]*\) += 0 \(Timeout\)/ { timed = 1; next }
             timed && /, 0\) += 0 \(Timeout\)/ { n++ }
             { timed = 0 } END { print n + 0 }' "$WORK/calls")
[ "$spins" = 0 ] || fail "$spins timed waits ran out short of their time and were followed by a spin"
echo ok
