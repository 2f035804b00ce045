#!/usr/bin/env bash
# LINES and COLUMNS do not override the size the terminal reports; they stand
# in only for a terminal that reports none.
source "$(dirname "$0")/lib.bash" "$@"

pty_scenario size-variables
echo ok
