#!/usr/bin/env bash
# A terminal handed over non-blocking: while it does not read, the program
# waits for it without using CPU, and gives it back non-blocking at the end.
source "$(dirname "$0")/lib.bash" "$@"

pty_scenario nonblocking
echo ok
