#!/usr/bin/env bash
# The title screen with /bat in a real terminal, then Ctrl+C leaving the terminal restored.
source "$(dirname "$0")/lib.bash" "$@"

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
wait_for "BINARIUM (1.0)"
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
wait_for "ARE Loaded"
wait_for "Al₂(SO₄)₃"
screen_text | grep -qF "COMMAND LINE SYNTAX ERROR" && fail "no syntax window expected for /bat"
keys Escape Left a
sleep 0.3
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
keys C-c
expect_restored 130
echo "ok"
