#!/usr/bin/env bash
# Started without a controlling terminal (setsid, some service managers), so
# that the terminal raises no signals for it, the program still quits on
# Ctrl+C and gives the terminal back.
source "$(dirname "$0")/lib.bash" "$@"

pty_scenario no-controlling-terminal
echo ok
