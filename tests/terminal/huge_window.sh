#!/usr/bin/env bash
# Window sizes that no screen has (40000 x 25 at the start, then 32768 x 25,
# 80 x 32768, 65535 x 25 and 5000 x 5000) neither crash the program nor blame
# TERM, its memory stays that of a usable window, and it draws again at 80 x 25.
source "$(dirname "$0")/lib.bash" "$@"

pty_scenario huge
echo ok
