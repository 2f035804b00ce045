#!/usr/bin/env bash
# A terminal that has stopped reading the program's output (a pseudo-terminal
# whose other side is not read): SIGTERM, SIGHUP and Ctrl+C still end the
# program at once, the terminal's modes given back without waiting for output.
source "$(dirname "$0")/lib.bash" "$@"

pty_scenario stalled
echo ok
